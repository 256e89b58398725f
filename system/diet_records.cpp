#include "system/diet_records.h"

#include <algorithm>
#include <cerrno>

#include "disks/host_file.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

// The leading dot rules out \"..\", the slash any other folder, and a NUL byte would cut the path
// short in system calls.
bool isPlainName(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The host's reason in the system's words: a folder, a link, a pipe or a
// device where the record should be is no regular file, whatever the
// host calls it.
std::string failureOf(const HostFileError& e) {
  if (e.error() == EISDIR || e.error() == ELOOP || e.error() == ENXIO) return "NOT A REGULAR FILE";
  return upperCase(e.reason());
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

std::string HostFolder::readFailure(const std::string& name) const {
  if (!isPlainName(name)) return "";
  try {
    readHostFile(folder_ + "/" + name);
    return "";
  } catch (const HostFileError& e) {
    return e.error() == ENOENT ? "" : failureOf(e);
  }
}

DietRecordStored HostFolder::write(const std::string& name, const std::string& text) {
  if (!isPlainName(name)) return {"NOT A PLAIN FILE NAME"};
  try {
    makeHostFolder(folder_);
    if (!cleared_) clearStaleTemporaries(folder_);
    cleared_ = true;
    writeHostFile(folder_ + "/" + name, text);
    return {};
  } catch (const HostFileError& e) {
    // A file where the folder should be: said so, not "File exists".
    if (e.error() == EEXIST || e.error() == ENOTDIR) return {"THE DIETS FOLDER IS NO FOLDER"};
    return {failureOf(e)};
  }
}

}  // namespace tov2
