// Workspace creation, its lock and the command line's drive bay; a user's new
// workspace holds the five standards and the USDA foods of
// data/usda-sr26.foods, every category filled.
#include "app/workspace.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "disks/drives.h"
#include "disks/host_drives.h"
#include "disks/host_file.h"
#include "disks/staged_set.h"
#include "formats/categories.h"
#include "formats/foodbase.h"
#include "importers/food_filing.h"
#include "rda/standards.h"
#include "system/settings.h"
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
  EXPECT_EQ(linksFollowed(t.workspace / "none" / "x"),
            fs::weakly_canonical(t.workspace) / "none" / "x");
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
  EXPECT_FALSE(fs::exists(dir / "staged"));
}

// What writes killed half way left is gone at the next start: beside the
// disks and in the folders of diet records, exports and printouts; a
// temporary of a write still running stays, and so does every other file.
TEST(Workspace, TheTemporariesOfStoppedWritesAreClearedAtTheStart) {
  testing::TestMachine t;
  const fs::path ws = t.workspace;
  const std::string live = "~" + std::to_string(::getpid()) + ".7";
  const std::vector<std::string> stale = {
      "food-details~99999999.1", "drives~", "diets/jane.diet~99999999.2",
      "exports/JANE.csv~99999999.3", "printouts/JANE.pdf~99999999.4"};
  const std::vector<std::string> kept = {"food-details" + live, "diets/jane.diet",
                                         "exports/JANE.csv", "printouts/JANE.pdf"};
  for (const auto& list : {stale, kept}) {
    for (const std::string& name : list) {
      fs::create_directories((ws / name).parent_path());
      writeHostFile(ws / name, "x");
    }
  }
  clearWorkspaceTemporaries(ws);
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(ws / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(ws / name)) << name;
}

// Every file of a workspace but its lock, by its path there.
std::map<std::string, std::string> filesOf(const fs::path& dir) {
  std::map<std::string, std::string> files;
  if (!fs::exists(dir)) return files;
  for (auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    if (entry.is_regular_file() && name != "lock") files[name] = readHostFile(entry.path());
  }
  return files;
}

// Kill -9 at moments spread over the creation of a user's workspace: the next
// start finds it as it was (nothing) or complete, never half made.
TEST(Workspace, ACreationKilledAtAnyMomentLeavesNothingOrTheWholeWorkspace) {
  testing::TestMachine t;  // for its folder, removed afterwards
  const fs::path reference = t.workspace.parent_path() / "reference";
  auto started = std::chrono::steady_clock::now();
  ensureWorkspace(reference);
  const long us = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - started)
                      .count();
  const auto whole = filesOf(reference);
  ASSERT_TRUE(whole.count("food-details"));  // made with the disks, so whole with them
  std::mt19937 random(28);
  int nothing = 0, complete = 0;
  for (int k = 0; k < 12; ++k) {
    const fs::path dir = t.workspace.parent_path() / ("killed" + std::to_string(k));
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      try {
        ensureWorkspace(dir);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, us)(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    finishStagedSet(dir);
    EXPECT_FALSE(fs::exists(dir / "staged"));
    if (!fs::exists(dir / "disks")) {
      ++nothing;
      EXPECT_TRUE(filesOf(dir).empty());
    } else {
      ++complete;
      EXPECT_TRUE(filesOf(dir) == whole) << "kill " << k << ": a workspace half made";
    }
  }
  EXPECT_GT(nothing, 0);
}

}  // namespace
}  // namespace tov2
