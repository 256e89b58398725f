/*
 * Builds and reads AVFILE as a day count, two value lists of equal length and the summary. The
 * list length is not stored, so the reader must be given the nutrient count the series was written
 * with. averagingBytes finishes its checks before writeAveragingFile touches the drive, so a
 * refused series leaves the old file alone.
 */
#include "handover/averaging_file.h"

#include <stdexcept>

#include "formats/format_error.h"

namespace tov2 {

std::string averagingBytes(const AveragingFile& file) {
  if (file.days < 0) throw std::invalid_argument("AVFILE: day count below 0");
  ItemWriter out;
  out.number(file.days);
  // The other fields are ignored for an empty series, which is why clearAveragingFile can pass a
  // default AveragingFile.
  if (file.days == 0) return out.bytes();
  checkNutrientCount(static_cast<int>(file.sums.size()));
  // Together with the check on the sums, equal sizes hold the standard values to 32 as well.
  if (file.standardValues.size() != file.sums.size()) {
    throw std::invalid_argument("AVFILE: sums and standard values differ in count");
  }
  writeValues(out, file.sums);
  writeValues(out, file.standardValues);
  writeSummary(out, file.summary);
  return out.bytes();
}

void writeAveragingFile(Drives& drives, const std::string& prefix, const AveragingFile& file) {
  drives.rewrite(prefix + kAveragingFile, averagingBytes(file));
}

void clearAveragingFile(Drives& drives, const std::string& prefix) {
  writeAveragingFile(drives, prefix, AveragingFile{});
}

AveragingFile readAveragingFile(const Drives& drives, const std::string& prefix,
                                int nutrientCount) {
  checkNutrientCount(nutrientCount);
  const std::string name = prefix + kAveragingFile;
  ItemReader in(drives.read(name), name);
  AveragingFile file;
  file.days = in.integer();
  if (file.days < 0) throw FormatError(name, "DAY COUNT BELOW 0");
  if (file.days == 0) return file;
  file.sums = readValues(in, nutrientCount);
  file.standardValues = readValues(in, nutrientCount);
  file.summary = readSummary(in);
  expectEnd(in);
  return file;
}

}  // namespace tov2
