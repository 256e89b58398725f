/*
 * Keeps the averaged days as pairs of text lines, read and rewritten as a whole.
 */
#include "handover/averaging_days.h"

#include <sstream>

#include "disks/disk_error.h"

namespace tov2 {

std::vector<AveragedDay> readAveragedDays(const Drives& drives, const std::string& prefix) {
  std::string bytes;
  try {
    bytes = drives.read(prefix + kAveragingDaysFile);
  } catch (const DiskError& e) {
    // Only an absent file means no days; other drive failures go on to the caller.
    if (e.kind() != DiskErrorKind::kFileNotFound) throw;
    return {};
  }
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    // getline removes the LF alone, so the CR is dropped here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<AveragedDay> days;
  // Steps by pairs and drops an unpaired last line: 5 lines give 2 days. Writing k + 1 on the left
  // avoids size() - 1, which would wrap for no lines.
  for (size_t k = 0; k + 1 < lines.size(); k += 2) days.push_back({lines[k], lines[k + 1]});
  return days;
}

void writeAveragedDays(Drives& drives, const std::string& prefix,
                       const std::vector<AveragedDay>& days) {
  std::string bytes;
  for (const AveragedDay& day : days) bytes += day.client + "\r\n" + day.date + "\r\n";
  drives.rewrite(prefix + kAveragingDaysFile, bytes);
}

}  // namespace tov2
