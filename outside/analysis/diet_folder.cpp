#include "outside/analysis/diet_folder.h"

#include "outside/analysis/diet_record.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace tov2::analysis {

// Only a regular file is a diet record, as on the disks: a link or a device
// in its place is not read.
bool dietFileExists(const fs::path& workspace, const std::string& name) {
  std::error_code ec;
  return fs::symlink_status(workspace / kDietFolder / name, ec).type() == fs::file_type::regular;
}

std::vector<std::string> dietFileNames(const fs::path& workspace) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(workspace / kDietFolder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (isDietRecordName(name) && dietFileExists(workspace, name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string dietRecordNamed(const fs::path& workspace, const std::string& name) {
  for (const std::string& candidate : {name, name + ".diet"}) {
    if (isDietRecordName(candidate) && dietFileExists(workspace, candidate)) return candidate;
  }
  return "";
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
  std::error_code ec;
  fs::path folder = workspace / kDietFolder;
  fs::create_directories(folder, ec);
  fs::path temporary = folder / (name + ".tmp~");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, folder / name, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace tov2::analysis
