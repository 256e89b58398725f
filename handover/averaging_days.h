// AVDAYS, beside AVFILE on the program drive: whose days the averaging
// series holds and of which dates, which AVFILE itself does not keep (it
// holds the client data of the last day alone). Two lines a stored day, in
// the order they were stored: the client name, then the date text; CR LF
// after each. It is written before AVFILE at every store and emptied with
// it, so it holds at least the days AVFILE counts; one that holds fewer (a
// series begun before it was kept) leaves the earliest days unnamed.
#pragma once

#include <string>
#include <vector>

#include "disks/drives.h"

namespace tov2 {

inline const std::string kAveragingDaysFile = "AVDAYS";

struct AveragedDay {
  std::string client;
  std::string date;
  bool operator==(const AveragedDay&) const = default;
};

// The days the file names; none when there is no file. Throws DiskError
// for any other failure of the drive.
std::vector<AveragedDay> readAveragedDays(const Drives& drives, const std::string& prefix);
// Replaces the file as a whole. Throws DiskError.
void writeAveragedDays(Drives& drives, const std::string& prefix,
                       const std::vector<AveragedDay>& days);

}  // namespace tov2
