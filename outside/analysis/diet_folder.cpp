#include "outside/analysis/diet_folder.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "common/workspace_file.h"

namespace fs = std::filesystem;

namespace tov2::analysis {

// Only a regular file is a diet record, as on the disks: a link or a device
// in its place is not read.
bool dietFileExists(const fs::path& workspace, const std::string& name) {
  std::error_code ec;
  return fs::symlink_status(workspace / kDietFolder / name, ec).type() == fs::file_type::regular;
}

std::optional<std::string> readDietFile(const fs::path& workspace, const std::string& name) {
  if (!dietFileExists(workspace, name)) return std::nullopt;
  std::ifstream in(workspace / kDietFolder / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool writeDietFile(const fs::path& workspace, const std::string& name, const std::string& text) {
  return writeWorkspaceFile(workspace, kDietFolder, name, text);
}

}  // namespace tov2::analysis
