#include "handover/weekly_file.h"

#include <stdexcept>

#include "formats/format_error.h"
#include "formats/numbers.h"
#include "formats/record_items.h"
#include "handover/shared_block.h"

namespace tov2 {

std::string weeklyFileName(const std::string& prefix, const std::string& name) {
  if (!isPlainDosName(name)) throw DiskError(DiskErrorKind::kBadFileName, name);
  return prefix + name;
}

int16_t readWeeklyDayCount(const Drives& drives, const std::string& file) {
  ItemReader in = readItemRecord(drives, file, kWeeklyRecordLength, 1);
  if (in.atEnd()) throw FormatError(file, kNoDayCount);
  const int16_t days = in.integer();
  if (days < 0) throw FormatError(file, "DAY COUNT BELOW 0");
  return days;
}

WeeklyDay readWeeklyDay(const Drives& drives, const std::string& file, int day) {
  ItemReader in = readItemRecord(drives, file, kWeeklyRecordLength, day + 1L);
  if (in.atEnd()) throw FormatError(file, "NO DATA FOR DAY " + std::to_string(day));
  WeeklyDay data;
  data.dateText = in.text();
  while (!in.atEnd()) {
    if (data.totals.size() == kMaxNutrients) {
      throw FormatError(file, "MORE THAN 32 VALUES");
    }
    data.totals.push_back(in.number());
  }
  return data;
}

void storeWeeklyDay(Drives& drives, const std::string& file, int16_t day, const WeeklyDay& data) {
  if (day < 1) throw std::invalid_argument("weekly file: day below 1");
  if (data.totals.size() > kMaxNutrients) {
    throw std::invalid_argument("weekly file: more than 32 totals");
  }
  // A real day of 24 nutrients with seven-digit totals often does not fit
  // into 250 bytes. Rather than refuse it, its totals give up significant
  // digits one at a time, down to three (a change of at most half a percent
  // of a value, which the weekly bars do not show); only a day that does not
  // fit even then is refused.
  std::string dayRecord;
  for (int digits = 7;; --digits) {
    ItemWriter dayItems;
    dayItems.text(data.dateText);
    for (float v : data.totals) dayItems.number(significantDigits(v, digits));
    if (digits == 3 || dayItems.bytes().size() <= static_cast<size_t>(kWeeklyRecordLength)) {
      dayRecord = itemRecord(dayItems, kWeeklyRecordLength, file);
      break;
    }
  }
  ItemWriter countItems;
  countItems.number(day);
  const std::string countRecord = itemRecord(countItems, kWeeklyRecordLength, file);
  // A new file (or one made new over a file without a day) is written whole
  // in one step: a stop between its two records would leave a file with a
  // day and no count.
  if (day == 1) return drives.rewrite(file, countRecord + dayRecord);
  drives.writeRecord(file, kWeeklyRecordLength, day + 1L, dayRecord);
  drives.writeRecord(file, kWeeklyRecordLength, 1, countRecord);
}

}  // namespace tov2
