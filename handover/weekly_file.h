// A weekly data file: one record per stored day of a client's analyses, on a
// user disk in the program drive, named by the user (the program drive
// prefix, then a plain DOS name). A random file of 250-byte records, record
// numbers from 1, holding text items (each followed by CR LF, blanks after
// the last one):
//
//   record 1       the number of days stored D (single)
//   record d + 1   day d, 1 to D: the date text of its analysis, then the
//                  nutrient totals 1 to N (single), N the nutrient count of
//                  the analysis when the day was stored
//
// Days are numbered in the order they were stored; day D is the latest. The
// file grows by one record per store and is never shortened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "disks/drives.h"

namespace tov2 {

inline constexpr int kWeeklyRecordLength = 250;
// The problem of a file whose record 1 holds no item: no day of it can be
// read, so it is as good as a new file.
inline const std::string kNoDayCount = "NO DAY COUNT";

struct WeeklyDay {
  std::string dateText;
  std::vector<float> totals;  // nutrients 1 to N as elements 0 to N-1
  bool operator==(const WeeklyDay&) const = default;
};

// "A:" + name. Throws DiskError kBadFileName when the name is not 1 to 8
// letters and digits, so that no typed name reaches outside the disk.
std::string weeklyFileName(const std::string& prefix, const std::string& name);

// D from record 1. Throws DiskError (kFileNotFound for a new name,
// kDiskNotReady for an empty drive) or FormatError: "NO DAY COUNT" when
// record 1 holds no item, the number problems of the item reader, "DAY COUNT
// BELOW 0".
int16_t readWeeklyDayCount(const Drives& drives, const std::string& file);

// Day d (from 1) from record d + 1: its date text and every total stored
// with it (a day stored with fewer nutrients has fewer). Throws DiskError,
// or FormatError: "NO DATA FOR DAY d" for a record never written, the number
// problems of the item reader, "MORE THAN 32 VALUES".
WeeklyDay readWeeklyDay(const Drives& drives, const std::string& file, int day);

// Stores `data` as day d (from 1) in record d + 1, then d as the day count
// in record 1, creating the file when absent; the count is written last, so
// a store that fails half way leaves the file's count on the days it holds.
// Totals that would not fit into 250 bytes are stored with fewer significant
// digits (down to 3); a day that does not fit even then is refused with
// FormatError "ITEMS DO NOT FIT INTO A RECORD" before anything is written; more than 32
// totals or a day below 1 is a program fault (std::invalid_argument).
// Throws DiskError as the drive gives it.
void storeWeeklyDay(Drives& drives, const std::string& file, int16_t day, const WeeklyDay& data);

}  // namespace tov2
