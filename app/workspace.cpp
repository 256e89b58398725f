#include "app/workspace.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "common/drives.h"
#include "common/settings.h"

namespace fs = std::filesystem;

namespace tov2 {

fs::path defaultWorkspace() {
  const char* env = std::getenv("TOV2_WORKSPACE");
  if (env && *env) return env;
  return "workspace";
}

void ensureWorkspace(const fs::path& dir) {
  if (fs::is_directory(dir / "disks")) return;
  const fs::path seed = fs::path(TOV2_SEED_DIR) / "disks";
  std::error_code ec;
  fs::create_directories(dir / "disks", ec);
  if (!ec) {
    fs::copy(seed, dir / "disks", fs::copy_options::recursive, ec);
  }
  for (const char* blank : {"BLANK", "USER"}) {
    if (!ec) fs::create_directories(dir / "disks" / blank, ec);
  }
  if (ec) {
    fs::remove_all(dir / "disks");
    throw std::runtime_error("** CANNOT CREATE THE WORKSPACE " + dir.string() + " **");
  }
  if (!fs::exists(dir / "settings")) {
    std::ofstream(dir / "settings") << Settings{}.text();
  }
  Drives drives(dir);
  drives.insert('A', "DISK1");
  drives.insert('B', "DISK2");
}

}  // namespace tov2
