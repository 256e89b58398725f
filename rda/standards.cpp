#include "rda/standards.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "formats/format_error.h"
#include "formats/record_items.h"
#include "rda/standard_extras.h"

namespace tov2 {
namespace {

ItemWriter headerItems(const StandardHeader& h) {
  ItemWriter w;
  w.number(h.number).text(h.name);
  for (int16_t c : h.counts) w.number(c);
  return w;
}

// Record 1 is the header; a subgroup written there would destroy it.
void checkSubgroupRecord(long record) {
  if (record < 2) throw std::out_of_range("subgroup record below 2");
}

ItemWriter subgroupItems(float first, const std::array<float, kMaxNutrients>& values) {
  ItemWriter w;
  w.number(first);
  for (float v : values) w.number(v);
  return w;
}

// A subgroup's record and its extra values. The nutrients `chosen` for the
// extras go there first; then, when the record still cannot hold the values,
// those of the last nutrients follow one by one, each -1 in the record, until
// it holds the rest. A subgroup that fits whole and has nothing chosen is its
// record alone, byte for byte as without the extras file. Both records are
// made here, so one that does not fit throws before anything is written.
struct SplitSubgroup {
  std::string record;
  SubgroupExtras extras;
  std::string extrasBytes;  // its record in the extras file; empty when none
};

SplitSubgroup splitSubgroup(int standard, const SubgroupValues& s, const ExtrasChoice& chosen) {
  SplitSubgroup out;
  std::array<float, kMaxNutrients> kept = s.values;
  std::array<bool, kMaxNutrients> moved{};
  for (size_t k = 0; k < kept.size(); ++k) moved[k] = chosen[k] && kept[k] != -1.0f;
  auto record = [&] {
    std::array<float, kMaxNutrients> left = kept;
    for (size_t k = 0; k < left.size(); ++k) {
      if (moved[k]) left[k] = -1.0f;
    }
    return subgroupItems(s.first, left);
  };
  ItemWriter w = record();
  for (size_t k = kept.size(); k > 0 && w.size() > kStandardRecordLength; --k) {
    if (kept[k - 1] == -1.0f || moved[k - 1]) continue;
    moved[k - 1] = true;
    w = record();
  }
  for (size_t k = 0; k < kept.size(); ++k) {
    if (moved[k]) out.extras.values.emplace_back(static_cast<int>(k) + 1, kept[k]);
  }
  out.extras.mothersAge = s.mothersAge;
  out.record = itemRecord(w, kStandardRecordLength, standardFileName(standard));
  if (!out.extras.empty()) out.extrasBytes = extrasRecord(standard, out.extras);
  return out;
}

// Writes the subgroup's record and brings its extras record in step: written
// when it holds anything, blanked when an extras file exists but the subgroup
// needs none, and no extras file made for a standard that needs none.
void writeSplit(Drives& drives, int standard, long record, const SplitSubgroup& split) {
  const std::string extras = extrasFileName(standard);
  drives.writeRecord(standardFileName(standard), kStandardRecordLength, record, split.record);
  if (!split.extrasBytes.empty()) {
    drives.writeRecord(extras, kExtrasRecordLength, 1, extrasHeaderRecord(standard));
    drives.writeRecord(extras, kExtrasRecordLength, record, split.extrasBytes);
  } else if (drives.exists(extras)) {
    drives.writeRecord(extras, kExtrasRecordLength, record, std::string(kExtrasRecordLength, ' '));
  }
}

}  // namespace

const std::array<std::string, kStandardGroups>& groupNames() {
  static const std::array<std::string, kStandardGroups> names{"INFANT/CHILD", "MALE", "FEMALE",
                                                              "PREGNANCY", "LACTATING"};
  return names;
}

bool usRdaFitsClient(float age, int16_t pregnancyState) {
  constexpr float kYoungestAge = 4.0f;
  return age >= kYoungestAge && pregnancyState == 0;  // 0: neither pregnant nor lactating
}

std::string standardFileName(int standard) { return "RDA" + std::to_string(standard); }

bool withinMaximumAge(float age, float maximum) {
  // In whole hundredths, the finest an age is typed in, so that 3.95 and 4
  // fall on the sides of 3.9 they are meant to.
  const long years = std::lround(static_cast<double>(age) * 100.0);
  const long limit = std::lround(static_cast<double>(maximum) * 100.0) + 10;
  return years < limit;
}

int groupOffset(const StandardHeader& header, int group) {
  int offset = 0;
  for (int g = 1; g < group && g <= kStandardGroups; ++g) offset += header.counts[g - 1];
  return offset;
}

long subgroupRecord(const StandardHeader& header, int group, int k) {
  return 1L + groupOffset(header, group) + k;
}

bool standardExists(const Drives& drives, int standard) {
  return drives.exists(standardFileName(standard));
}

StandardHeader readStandardHeader(const Drives& drives, int standard) {
  const std::string file = standardFileName(standard);
  ItemReader in = readItemRecord(drives, file, kStandardRecordLength, 1);
  StandardHeader h;
  h.number = in.integer();
  if (h.number < 1 || h.number > 5) throw FormatError(file, "STANDARD NUMBER NOT 1 TO 5");
  h.name = in.text();
  for (int16_t& c : h.counts) {
    c = in.integer();
    if (c < 0 || c > kMaxSubgroupCount) throw FormatError(file, "SUBGROUP COUNT OUT OF RANGE");
  }
  return h;
}

bool subgroupStored(const Drives& drives, int standard, long record) {
  return !readItemRecord(drives, standardFileName(standard), kStandardRecordLength, record).atEnd();
}

namespace {

// A subgroup from its record, completed from the extras file.
SubgroupValues subgroupFrom(const Drives& drives, int standard, long record, ItemReader in,
                            int nutrientCount) {
  SubgroupValues s;
  s.first = in.number();
  s.values.fill(-1.0f);
  for (int k = 0; k < nutrientCount && k < kMaxNutrients; ++k) s.values[k] = in.number();
  const SubgroupExtras extras = readExtras(drives, standard, record);
  s.mothersAge = extras.mothersAge;
  for (const auto& [nutrient, value] : extras.values) {
    if (nutrient <= nutrientCount) s.values[static_cast<size_t>(nutrient - 1)] = value;
  }
  return s;
}

}  // namespace

SubgroupValues readSubgroup(const Drives& drives, int standard, long record, int nutrientCount) {
  return subgroupFrom(
      drives, standard, record,
      readItemRecord(drives, standardFileName(standard), kStandardRecordLength, record),
      nutrientCount);
}

std::vector<SubgroupValues> readSubgroups(const Drives& drives, int standard, long first,
                                          long count, int nutrientCount) {
  const std::string file = standardFileName(standard);
  const std::string bytes = drives.read(file);
  std::vector<SubgroupValues> out;
  for (long record = first; record < first + count; ++record) {
    // A record past the end reads as blanks, as through readRecord.
    const auto from = static_cast<size_t>(record - 1) * kStandardRecordLength;
    std::string r = from < bytes.size() ? bytes.substr(from, kStandardRecordLength) : "";
    r.resize(kStandardRecordLength, ' ');
    out.push_back(subgroupFrom(drives, standard, record, ItemReader(r, file), nutrientCount));
  }
  return out;
}

void writeStandardHeader(Drives& drives, const StandardHeader& header) {
  writeItemRecord(drives, standardFileName(header.number), kStandardRecordLength, 1,
                  headerItems(header));
}

void writeSubgroup(Drives& drives, int standard, long record, const SubgroupValues& subgroup,
                   const ExtrasChoice& chosen) {
  checkSubgroupRecord(record);
  writeSplit(drives, standard, record, splitSubgroup(standard, subgroup, chosen));
}

void storeSubgroup(Drives& drives, const StandardHeader& header, long record,
                   const SubgroupValues& subgroup) {
  checkSubgroupRecord(record);
  const std::string file = standardFileName(header.number);
  std::string head = itemRecord(headerItems(header), kStandardRecordLength, file);
  SplitSubgroup split = splitSubgroup(header.number, subgroup, ExtrasChoice{});
  drives.writeRecord(file, kStandardRecordLength, 1, head);
  writeSplit(drives, header.number, record, split);
}

}  // namespace tov2
