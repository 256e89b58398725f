/*
 * Reads the diet record through readHostFile under the size limit and turns each HostFileError
 * into a UsageError. The messages name the path the caller gave, not the file a link leads to.
 */
#include "app/diet_argument.h"

#include <cerrno>

#include "app/command_line.h"
#include "app/workspace.h"
#include "disks/host_file.h"

namespace fs = std::filesystem;

namespace tov2 {

std::string readDietArgument(const fs::path& file) {
  const std::string named = "the diet record " + file.string();
  std::string text;
  try {
    text = readHostFile(linksFollowed(file), kMaxDietRecordBytes);
  } catch (const HostFileError& e) {
    switch (e.error()) {
      case EISDIR: throw UsageError(named + " is a folder, not a file");
      case ENXIO:
      case ELOOP: throw UsageError(named + " is not a regular file");
      case EFBIG: throw UsageError(named + " is larger than 64 KiB");
      default: throw UsageError("cannot read " + named + " (" + e.reason() + ")");
    }
  }
  // An empty file raises no HostFileError, so it is refused only after the read.
  if (text.empty()) throw UsageError(named + " is empty");
  return text;
}

}  // namespace tov2
