/*
 * Turns the extras of a subgroup into the text items of one record and back. The two record
 * builders only return bytes, which the caller stores; readExtras checks what it reads and throws
 * FormatError on values out of range.
 */
#include "rda/standard_extras.h"

#include "formats/format_error.h"
#include "formats/record_items.h"
#include "rda/standards.h"

namespace tov2 {

std::string extrasFileName(int standard) { return standardFileName(standard) + ".XTR"; }

SubgroupExtras readExtras(const Drives& drives, int standard, long record) {
  SubgroupExtras extras;
  const std::string file = extrasFileName(standard);
  if (!drives.exists(file)) return extras;
  ItemReader in = readItemRecord(drives, file, kExtrasRecordLength, record);
  // A blank record returns here, before the header is looked at, so record 1 matters only once
  // there are extras to read.
  if (in.atEnd()) return extras;
  ItemReader head = readItemRecord(drives, file, kExtrasRecordLength, 1);
  if (head.atEnd() || head.integer() != standard) {
    throw FormatError(file, "EXTRA VALUES OF ANOTHER STANDARD");
  }
  extras.mothersAge = in.number();
  if (extras.mothersAge < 0.0f) throw FormatError(file, "MOTHER'S AGE BELOW 0");
  const int16_t count = in.integer();
  // Checked before the loop, which trusts it for the number of pairs to read.
  if (count < 0 || count > kMaxNutrients) throw FormatError(file, "EXTRA VALUE COUNT");
  for (int k = 0; k < count; ++k) {
    const int16_t nutrient = in.integer();
    if (nutrient < 1 || nutrient > kMaxNutrients) throw FormatError(file, "NUTRIENT NUMBER");
    extras.values.emplace_back(nutrient, in.number());
  }
  return extras;
}

std::string extrasHeaderRecord(int standard) {
  ItemWriter w;
  w.number(static_cast<float>(standard));
  return itemRecord(w, kExtrasRecordLength, extrasFileName(standard));
}

std::string extrasRecord(int standard, const SubgroupExtras& extras) {
  ItemWriter w;
  // The order has to match readExtras: age, count, then the pairs.
  w.number(extras.mothersAge).number(static_cast<float>(extras.values.size()));
  for (const auto& [nutrient, value] : extras.values) {
    w.number(static_cast<float>(nutrient)).number(value);
  }
  return itemRecord(w, kExtrasRecordLength, extrasFileName(standard));
}

}  // namespace tov2
