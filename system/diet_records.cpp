/*
 * Stores each record as one file of a host folder. Names are checked before a path is built from
 * them, and host file errors in read() and write() become an empty result or false.
 */
#include "system/diet_records.h"

#include <algorithm>

#include "disks/host_file.h"

namespace tov2 {
namespace {

// The leading dot rules out \"..\", the slash any other folder, and a NUL byte would cut the path
// short in system calls.
bool isPlainName(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

bool HostFolder::exists(const std::string& name) const {
  return isPlainName(name) && hostFileExists(folder_ + "/" + name);
}

std::vector<std::string> HostFolder::names() const {
  std::vector<std::string> names;
  for (std::string& name : hostFolderNames(folder_)) {
    if (!isStaleTemporary(name) && exists(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> HostFolder::read(const std::string& name) const {
  if (!isPlainName(name)) return std::nullopt;
  try {
    return readHostFile(folder_ + "/" + name);
  } catch (const HostFileError&) {
    return std::nullopt;
  }
}

bool HostFolder::write(const std::string& name, const std::string& text) {
  if (!isPlainName(name)) return false;
  try {
    makeHostFolder(folder_);
    // Done once per object; the flag is set only after the clearing has returned.
    if (!cleared_) clearStaleTemporaries(folder_);
    cleared_ = true;
    writeHostFile(folder_ + "/" + name, text);
    return true;
  } catch (const HostFileError&) {
    return false;
  }
}

}  // namespace tov2
