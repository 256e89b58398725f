/*
 * Runs the host file calls against real files, pipes, links and folders in a temporary folder of
 * its own for each test. SetUp makes that folder and TearDown removes it with all it holds, so the
 * tests share no files. Failures are compared as errno values through readError, which gives 0 for
 * a read that succeeded. The write and clean-up tests then list the folder by name, so a temporary
 * left behind shows as an extra entry.
 */
#include "disks/host_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tov2 {
namespace {

class HostFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
    // string and dir is taken from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "tov2-hostfile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // With an error code given, a removal that fails does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  int readError(const fs::path& p, std::size_t limit = kAnySize) {
    try {
      readHostFile(p, limit);
    } catch (const HostFileError& e) {
      return e.error();
    }
    return 0;
  }
  fs::path dir;
};

// Nothing but a regular file is read, and a pipe or a device is refused at
// once instead of waiting for a writer or reading without end.
TEST_F(HostFileTest, OnlyARegularFileIsReadAndNothingBlocks) {
  writeHostFile(dir / "PLAIN", "bytes");
  fs::create_symlink(dir / "PLAIN", dir / "LINK");
  ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0644), 0);
  fs::create_directory(dir / "FOLDER");
  // The reads run on a second thread so that the wait for them can be limited to 5 seconds.
  auto errors = std::async(std::launch::async, [&] {
    // A braced list is evaluated from left to right, so the results stand in the order of the
    // errno list below.
    return std::vector<int>{readError(dir / "PLAIN"), readError(dir / "LINK"),
                            readError(dir / "PIPE"),  readError(dir / "FOLDER"),
                            readError(dir / "NONE"),  readError("/dev/zero")};
  });
  ASSERT_EQ(errors.wait_for(std::chrono::seconds(5)), std::future_status::ready)
      << "a read waited on a pipe or a device";
  EXPECT_EQ(errors.get(), (std::vector<int>{0, ELOOP, ENXIO, EISDIR, ENOENT, ENXIO}));
  EXPECT_EQ(readHostFile(dir / "PLAIN"), "bytes");
}

TEST_F(HostFileTest, AFileAboveTheLimitIsRefused) {
  writeHostFile(dir / "F", std::string(100, 'x'));
  // The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
  EXPECT_EQ(readHostFile(dir / "F", 100).size(), 100u);
  EXPECT_EQ(readError(dir / "F", 99), EFBIG);
}

// A link at the file's name is replaced by the file, never written through,
// and a failed write leaves the old file and no temporary.
TEST_F(HostFileTest, AWriteReplacesALinkAndAFailedWriteLeavesTheOldFile) {
  fs::path outside = dir / "outside";
  writeHostFile(outside, "kept");
  fs::create_symlink(outside, dir / "F");
  writeHostFile(dir / "F", "new");
  EXPECT_FALSE(fs::is_symlink(dir / "F"));
  EXPECT_EQ(readHostFile(dir / "F"), "new");
  EXPECT_EQ(readHostFile(outside), "kept");

  fs::create_directory(dir / "FOLDER");
  // The folder is not empty, and a file cannot be renamed over it.
  writeHostFile(dir / "FOLDER" / "IN", "x");
  try {
    writeHostFile(dir / "FOLDER", "over a folder");
    ADD_FAILURE() << "a file replaced a folder";
  } catch (const HostFileError& e) {
    EXPECT_NE(e.reason(), "");
  }
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"F", "FOLDER", "outside"}));
}

TEST_F(HostFileTest, StaleTemporariesAreClearedAndARunningWriteIsKept) {
  // This process is still running, so a temporary with its number counts as a write under way.
  std::string own = "NUTRIENT~" + std::to_string(::getpid()) + ".7";
  for (const std::string name :
       {"MSGFIL~", "REC.tmp~", "RDA1~99999999.3", own.c_str(), "NOTES~X"}) {
    writeHostFile(dir / name, "x");
  }
  // A link with a stale name is to be removed as well, as a name in the folder.
  fs::create_symlink("/etc/passwd", dir / "LINKED.tmp~");
  clearStaleTemporaries(dir);
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"NOTES~X", own}));
}

}  // namespace
}  // namespace tov2
