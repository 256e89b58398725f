/*
 * Checks ExportFolder on real folders of a test workspace: which name an export gets when others
 * are taken, and which reason comes back when it cannot be stored.
 */
#include "system/export_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "disks/host_file.h"
#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// Whatever stands at an export's name (an earlier export, a folder, a pipe,
// a link) is left as it is: the export takes the next free name.
TEST(ExportFolder, AnExportNeverReplacesNorWritesThroughWhatIsThere) {
  testing::TestMachine t;
  const fs::path folder = t.workspace / "exports";
  // A folder, a pipe and a link take the names numbered 2 to 4 while A.csv is free, so the first
  // export gets the plain name and the second has to go on to A-5.csv.
  fs::create_directories(folder / "A-2.csv");
  ASSERT_EQ(::mkfifo((folder / "A-3.csv").c_str(), 0644), 0);
  const fs::path victim = t.workspace / "victim";
  std::ofstream(victim) << "NOT AN EXPORT";
  fs::create_symlink(victim, folder / "A-4.csv");

  ExportFolder exports(folder.string(), "exports");
  EXPECT_EQ(exports.write("A.csv", "one").name, "A.csv");
  const ExportWritten second = exports.write("A.csv", "two");
  EXPECT_TRUE(second.stored());
  EXPECT_EQ(second.name, "A-5.csv");
  EXPECT_EQ(exports.write("NOENDING", "x").name, "NOENDING");
  // Without a dot there is no ending to keep, so the number goes at the very end.
  EXPECT_EQ(exports.write("NOENDING", "y").name, "NOENDING-2");
  EXPECT_EQ(readHostFile(folder / "A.csv"), "one");
  EXPECT_EQ(readHostFile(folder / "A-5.csv"), "two");
  // Writing through the link A-4.csv would have changed this file.
  EXPECT_EQ(readHostFile(victim), "NOT AN EXPORT");
  EXPECT_TRUE(fs::is_symlink(folder / "A-4.csv"));
  EXPECT_EQ(exports.placeOf("A-5.csv"), "exports/A-5.csv");
  // One temporary for all the names tried, and none left.
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
  }
}

TEST(ExportFolder, AFailureCarriesItsReason) {
  testing::TestMachine t;
  std::ofstream(t.workspace / "file") << "x";
  struct Case {
    fs::path folder;
    std::string name, failure;
  };
  // The first folder is itself a file and the second lies below one; both give the same reason.
  // The third name is refused for its slash before any folder is made.
  for (const Case& c : std::vector<Case>{
           {t.workspace / "file", "A.csv", "EXPORTS IS NO FOLDER"},
           {t.workspace / "file" / "below", "A.csv", "EXPORTS IS NO FOLDER"},
           {t.workspace / "exports", "../A.csv", "NOT A PLAIN FILE NAME"},
       }) {
    ExportFolder exports(c.folder.string(), "exports");
    const ExportWritten written = exports.write(c.name, "x");
    EXPECT_FALSE(written.stored()) << c.folder;
    EXPECT_EQ(written.failure, c.failure) << c.folder;
    EXPECT_EQ(exportFailureText(exports, written),
              "exports/" + c.name + " CANNOT BE WRITTEN: " + c.failure);
  }
  // This is where "../A.csv" would have landed.
  EXPECT_FALSE(fs::exists(t.workspace / "A.csv"));
}

}  // namespace
}  // namespace tov2
