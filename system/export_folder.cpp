#include "system/export_folder.h"

#include <cerrno>
#include <vector>

#include "disks/host_file.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

// "JANE-DOE.csv" as its n-th free name: "JANE-DOE-2.csv".
std::string numbered(const std::string& name, int n) {
  if (n == 1) return name;
  const size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string ending = stem.size() == name.size() ? "" : name.substr(stem.size());
  return stem + "-" + std::to_string(n) + ending;
}

ExportWritten failed(const std::string& name, const std::string& why) {
  return {name, upperCase(why)};
}

}  // namespace

ExportWritten ExportFolder::write(const std::string& name, const std::string& text) {
  if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return failed(name, "not a plain file name");
  }
  try {
    makeHostFolder(folder_);
    if (!cleared_) clearStaleTemporaries(folder_);
    cleared_ = true;
    // As many tries as a day of analyses of one client could want; past
    // them the folder is taken for one that something keeps filling.
    std::vector<std::string> candidates;
    for (int n = 1; n <= 999; ++n) candidates.push_back(numbered(name, n));
    const size_t used = writeNewHostFile(folder_, candidates, text);
    if (used < candidates.size()) return {candidates[used], ""};
    return failed(name, "999 files of this name are there");
  } catch (const HostFileError& e) {
    // A file where the folder should be: said so, not "File exists".
    if (e.error() == EEXIST || e.error() == ENOTDIR)
      return failed(name, shownAs_ + " is no folder");
    return failed(name, e.reason());
  }
}

}  // namespace tov2
