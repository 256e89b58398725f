#include "app/workspace.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/command_line.h"
#include "common/drives.h"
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

}  // namespace
}  // namespace tov2
