// CPFILE, the results of an analysis handed from the output stage to the
// client printout: a sequential text file on the program drive (the program
// drive prefix, then "CPFILE"), written anew at every printout run. One item
// a line, CR LF after each, by the item writer; N is the nutrient count of
// the analysis, which the file does not hold:
//
//   N lines    nutrient totals of nutrients 1 to N (single)
//   N lines    standard values of nutrients 1 to N (single, -1: none); the
//              printout run leaves -1 for nutrient 1, calories
//   19 lines   the analysis summary (handover/analysis_summary.h): largest
//              sodium, cholesterol and fat with their sources, the alcohol
//              flag, client data, recommended calories, standard name
//
// so a file holds 2N + 22 lines.
#pragma once

#include <string>
#include <vector>

#include "disks/drives.h"
#include "handover/analysis_summary.h"

namespace tov2 {

inline const std::string kClientPrintoutFile = "CPFILE";

struct ClientPrintoutFile {
  std::vector<float> totals;          // nutrients 1 to N as elements 0 to N-1
  std::vector<float> standardValues;  // the same N nutrients
  AnalysisSummary summary;
  bool operator==(const ClientPrintoutFile&) const = default;
};

// The file's contents from the analysis block: its N totals and standard
// values and its summary.
ClientPrintoutFile clientPrintoutOf(const AnalysisBlock& analysis);

// The bytes of the file. The two value lists must both hold N values, N from
// 0 to 32 (else std::out_of_range or std::invalid_argument: a program fault).
std::string clientPrintoutBytes(const ClientPrintoutFile& file);

// Replaces CPFILE on the drive of `prefix` as a whole (an old file stays as
// it was when the write fails). Throws DiskError.
void writeClientPrintoutFile(Drives& drives, const std::string& prefix,
                             const ClientPrintoutFile& file);

// Reads CPFILE written for `nutrientCount` nutrients. Throws DiskError
// (kFileNotFound when there is none) or FormatError: "MISSING ITEM" for a
// short file, "NOT A NUMBER" (and the other number problems of the item
// reader) for a damaged value, "MORE ITEMS THAN EXPECTED" for a file of
// another nutrient count.
ClientPrintoutFile readClientPrintoutFile(const Drives& drives, const std::string& prefix,
                                          int nutrientCount);

}  // namespace tov2
