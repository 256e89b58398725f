#include "system/diet_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A link planted at the fixed temporary name of earlier versions is never
// written through, and it goes with the other leftovers of stopped writes.
TEST(HostFolder, AStoreWritesThroughNoLinkAndClearsWhatStoppedWritesLeft) {
  testing::TestMachine t;
  fs::path folder = t.workspace / "diets";
  fs::create_directories(folder);
  fs::path victim = t.workspace.parent_path() / "victim";
  std::ofstream(victim) << "NOT A DIET RECORD";
  fs::create_symlink(victim, folder / "jane.tmp~");
  std::ofstream(folder / "old~99999999.1") << "half";
  fs::create_symlink(victim, folder / "linked");

  ASSERT_TRUE(t.diets.write("jane", "food = 1 1\n").stored());
  ASSERT_TRUE(t.diets.write("linked", "food = 2 1\n").stored());
  EXPECT_EQ(bytesOf(victim), "NOT A DIET RECORD");
  EXPECT_EQ(t.diets.read("jane"), "food = 1 1\n");
  EXPECT_EQ(t.diets.read("linked"), "food = 2 1\n");
  EXPECT_FALSE(fs::is_symlink(folder / "linked"));
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"jane", "linked"}));
}

TEST(HostFolder, OnlyARegularFileOfAPlainNameIsARecord) {
  testing::TestMachine t;
  fs::path folder = t.workspace / "diets";
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  fs::create_symlink(t.workspace / "settings", folder / "link");
  for (const char* name : {"pipe", "link", "none", "../settings", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(t.diets.exists(name));
    EXPECT_EQ(t.diets.read(name), std::nullopt);
  }
  EXPECT_FALSE(t.diets.write("../escaped", "x").stored());
  // Why a record is not stored or read is kept, not lost in a yes or no.
  fs::create_directories(folder / "dir");
  EXPECT_EQ(t.diets.write("dir", "x").failure, "NOT A REGULAR FILE");
  EXPECT_EQ(t.diets.readFailure("dir"), "NOT A REGULAR FILE");
  EXPECT_EQ(t.diets.readFailure("pipe"), "NOT A REGULAR FILE");
  EXPECT_EQ(t.diets.readFailure("link"), "NOT A REGULAR FILE");
  EXPECT_EQ(t.diets.readFailure("none"), "");
  std::ofstream(t.workspace / "notafolder") << "x";
  EXPECT_EQ(HostFolder((t.workspace / "notafolder").string()).write("a", "x").failure,
            "THE DIETS FOLDER IS NO FOLDER");
  EXPECT_FALSE(fs::exists(t.workspace / "escaped"));
  // The listing names the records alone: no pipe, link, folder or leftover
  // of a stopped write.
  ASSERT_TRUE(t.diets.write("mary.diet", "food = 2 1\n").stored());
  ASSERT_TRUE(t.diets.write("jane", "food = 1 1\n").stored());
  std::ofstream(folder / "old~99999999.1") << "half";
  fs::create_directories(folder / "sub");
  EXPECT_EQ(t.diets.names(), (std::vector<std::string>{"jane", "mary.diet"}));
  EXPECT_EQ(HostFolder((t.workspace / "none").string()).names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tov2
