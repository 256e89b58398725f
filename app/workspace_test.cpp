// Workspace creation, its lock and the command line's drive bay; a user's new
// workspace holds the five standards and the USDA foods of
// data/usda-sr26.foods, every category filled.
#include "app/workspace.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/command_line.h"
#include "common/categories.h"
#include "common/drives.h"
#include "common/foodbase.h"
#include "common/host_drives.h"
#include "common/settings.h"
#include "common/standards.h"
#include "importers/food_filing.h"
#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

std::string contents(const fs::path& p) {
  std::ifstream in(p);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST(Workspace, AFailedCreationTakesAwayOnlyWhatItMade) {
  testing::TestMachine t;
  fs::path dir = t.workspace.parent_path() / "other";
  fs::create_directories(dir);
  std::ofstream(dir / "disks") << "A FILE OF THE USER'S";
  std::ofstream(dir / "drives") << "KEPT";
  try {
    ensureWorkspace(dir);
    ADD_FAILURE() << "made";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "CANNOT CREATE THE WORKSPACE " + dir.string());
  }
  EXPECT_EQ(contents(dir / "disks"), "A FILE OF THE USER'S");
  EXPECT_EQ(contents(dir / "drives"), "KEPT");
}

// A settings file kept elsewhere through a link is still the settings: the
// link is followed once, before the file is read without following any.
TEST(Workspace, ASettingsFileBehindALinkIsRead) {
  testing::TestMachine t;
  fs::path kept = t.workspace.parent_path() / "my-settings";
  std::ofstream(kept) << "colour-set = 11\n";
  fs::remove(t.workspace / "settings");
  fs::create_symlink(kept, t.workspace / "settings");
  EXPECT_EQ(Settings::load(linksFollowed(t.workspace / "settings")).colourSet, 11);
  EXPECT_THROW(Settings::load((t.workspace / "settings").string()), SettingsError);
  EXPECT_EQ(linksFollowed(t.workspace / "none" / "x"), fs::weakly_canonical(t.workspace) / "none" / "x");
}

TEST(Workspace, ASecondTov2OnTheWorkspaceIsRefusedUntilTheFirstEnds) {
  testing::TestMachine t;
  {
    WorkspaceLock first(t.workspace);
    EXPECT_THROW(WorkspaceLock second(t.workspace), WorkspaceInUse);
  }
  EXPECT_NO_THROW(WorkspaceLock again(t.workspace));
}

TEST(Workspace, TheCommandLinesDisksAreThoseOfTheWorkspace) {
  testing::TestMachine t;
  applyDriveBay(t.drives, parseCommandLine({"--insert", "b:=blank", "--eject", "a:"}));
  EXPECT_EQ(t.drives.diskIn('B'), "BLANK");
  EXPECT_EQ(t.drives.diskIn('A'), std::nullopt);
  try {
    applyDriveBay(t.drives, parseCommandLine({"--insert", "B:=NOSUCH"}));
    ADD_FAILURE() << "inserted";
  } catch (const UsageError& e) {
    EXPECT_EQ(std::string(e.what()),
              "the workspace has no disk NOSUCH (its disks: BLANK, DISK1, DISK2, USER)");
  }
}

TEST(Workspace, ANewWorkspaceHoldsTheStandardsAndTheUsdaFoods) {
  testing::TestMachine t;  // for its folder, removed afterwards
  const fs::path dir = t.workspace.parent_path() / "user";
  ensureWorkspace(dir);
  HostDrives drives(dir);
  EXPECT_EQ(drives.diskIn('A'), "DISK1");
  EXPECT_EQ(drives.diskIn('B'), "DISK2");
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(standardExists(drives, n)) << n;
  EXPECT_EQ(readStandardHeader(drives, 5).name, "DRI");
  EXPECT_EQ(storedFoodsOnDisk(drives, "DISK2"), 4000);
  EXPECT_EQ(storedFoodsOnDisk(drives, "DISK3"), 3000);
  size_t filed = 0;
  CategoryTable table = categoryTable();
  nameSpares(table, readSpareNames(drives));
  for (const Category& c : table) {
    EXPECT_FALSE(isUnnamedSpare(c.displayName)) << c.file;
    size_t n = readCategory(drives, c.file).size();
    EXPECT_GT(n, 0u) << c.file;
    filed += n;
  }
  EXPECT_EQ(filed, 7000u);
  EXPECT_FALSE(fs::exists(dir / "import.tmp"));
}

}  // namespace
}  // namespace tov2
