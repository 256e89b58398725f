/*
 * Replaces a file as a whole by way of a temporary neighbour in the same folder.
 */
#include "common/workspace_file.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace tov2 {

bool writeWorkspaceFile(const fs::path& workspace, const std::string& folder, const std::string& name,
                        const std::string& text) {
  std::error_code ec;
  const fs::path dir = workspace / folder;
  // The result is not looked at: without the folder, opening the temporary file fails.
  fs::create_directories(dir, ec);
  const fs::path temporary = dir / (name + ".tmp~");
  {
    // The stream lives in its own block so that it is closed before the rename.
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
  fs::rename(temporary, dir / name, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace tov2
