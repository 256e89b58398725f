/*
 * Turns the results of an analysis into one run of items and back. Writing and reading take the
 * same order, totals, standard values, summary, and must change together. No count is stored, so
 * the reader finds the end of each list only by the count its caller passes.
 */
#include "handover/client_printout_file.h"

#include <stdexcept>

namespace tov2 {

ClientPrintoutFile clientPrintoutOf(const AnalysisBlock& a) {
  return {valuesOf(a.nutrientTotals, a.nutrientCount), valuesOf(a.standardValues, a.nutrientCount),
          summaryOf(a)};
}

std::string clientPrintoutBytes(const ClientPrintoutFile& file) {
  checkNutrientCount(static_cast<int>(file.totals.size()));
  // The reader uses one count for both lists: with 3 totals and 2 standard values it would take
  // the first summary item for a standard value.
  if (file.standardValues.size() != file.totals.size()) {
    throw std::invalid_argument("CPFILE: totals and standard values differ in count");
  }
  ItemWriter out;
  writeValues(out, file.totals);
  writeValues(out, file.standardValues);
  writeSummary(out, file.summary);
  return out.bytes();
}

void writeClientPrintoutFile(Drives& drives, const std::string& prefix,
                             const ClientPrintoutFile& file) {
  drives.rewrite(prefix + kClientPrintoutFile, clientPrintoutBytes(file));
}

ClientPrintoutFile readClientPrintoutFile(const Drives& drives, const std::string& prefix,
                                          int nutrientCount) {
  checkNutrientCount(nutrientCount);
  const std::string name = prefix + kClientPrintoutFile;
  ItemReader in(drives.read(name), name);
  ClientPrintoutFile file;
  file.totals = readValues(in, nutrientCount);
  file.standardValues = readValues(in, nutrientCount);
  file.summary = readSummary(in);
  expectEnd(in);
  return file;
}

}  // namespace tov2
