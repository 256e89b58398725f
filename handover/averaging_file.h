// AVFILE, the running sums of a multiple-day averaging series: a sequential
// text file on the program drive (the program drive prefix, then "AVFILE"),
// rewritten whole at every store and at every clearing. One item a line,
// CR LF after each, by the item writer; N is the nutrient count of the
// analysis, which the file does not hold:
//
//   1 line     number of days stored D (integer); 0 for an empty series
//   N lines    for nutrients 1 to N: the sum of the stored days' totals
//   N lines    for nutrients 1 to N: the standard values of the last day
//              stored (-1: none; nutrient 1, calories, is -1)
//   19 lines   the analysis summary (handover/analysis_summary.h): the largest
//              sodium, cholesterol and fat sources over the stored days, the
//              alcohol flag (1 when it was 1 on any stored day), and the
//              client data of the last day stored
//
// An empty series is the one line " 0 ".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "disks/drives.h"
#include "handover/analysis_summary.h"

namespace tov2 {

inline const std::string kAveragingFile = "AVFILE";

struct AveragingFile {
  int16_t days = 0;                   // 0: an empty series, nothing else is held
  std::vector<float> sums;            // nutrients 1 to N as elements 0 to N-1
  std::vector<float> standardValues;  // the same N nutrients
  AnalysisSummary summary;
  bool operator==(const AveragingFile&) const = default;
};

// The bytes of the file: only the day count 0 for an empty series (days 0),
// else every item. For a series the two value lists must both hold N values,
// N from 0 to 32 (else std::out_of_range or std::invalid_argument: a program
// fault); a day count below 0 is a program fault too.
std::string averagingBytes(const AveragingFile& file);

// Replaces AVFILE on the drive of `prefix` as a whole (an old file stays as
// it was when the write fails). Throws DiskError.
void writeAveragingFile(Drives& drives, const std::string& prefix, const AveragingFile& file);
// Makes AVFILE an empty series (creating it when absent).
void clearAveragingFile(Drives& drives, const std::string& prefix);

// Reads AVFILE of a series stored with `nutrientCount` nutrients; an empty
// series comes back with days 0 and no values. Throws DiskError (kFileNotFound
// when there is none) or FormatError: "DAY COUNT BELOW 0", "MISSING ITEM"
// for a short file, the number problems of the item reader for a damaged
// value, "MORE ITEMS THAN EXPECTED" for a series of another nutrient count.
AveragingFile readAveragingFile(const Drives& drives, const std::string& prefix, int nutrientCount);

}  // namespace tov2
