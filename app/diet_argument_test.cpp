/*
 * Checks readDietArgument against real files in a temporary folder: each refusal by its exact
 * message, then the files that must be accepted. The refusals run on a second thread, so that a
 * read that blocks is noticed as a timeout.
 */
#include "app/diet_argument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>

#include <sys/stat.h>
#include <unistd.h>

#include "app/command_line.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// Gives the message of the refusal, or an empty string when the file was read, so a file wrongly
// accepted shows up as a mismatch in the list.
std::string refusal(const fs::path& file) {
  try {
    readDietArgument(file);
  } catch (const UsageError& e) {
    return e.what();
  }
  return "";
}

// Only a regular file of at most 64 KiB is read; a pipe and a device are
// refused at once rather than waited on or read until memory runs out.
TEST(DietArgument, AnythingButASmallRegularFileIsRefusedWithAPlainMessage) {
  std::string pattern = (fs::temp_directory_path() / "tov2-diet-XXXXXX").string();
  // mkdtemp fills in the X's in place, so the folder's name can be taken from pattern only after
  // this call.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  fs::path dir = pattern;
  std::ofstream(dir / "empty").close();
  // One byte over the limit; "full" below is exactly at it and must still be read.
  std::ofstream(dir / "large") << std::string(kMaxDietRecordBytes + 1, '#');
  std::ofstream(dir / "full") << std::string(kMaxDietRecordBytes, '#');
  std::ofstream(dir / "good") << "food = 1 1\n";
  fs::create_symlink(dir / "good", dir / "link");
  // The pipe has no writer, so an ordinary blocking open for reading would wait on it.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  fs::create_directory(dir / "folder");

  auto refusals = std::async(std::launch::async, [&] {
    std::vector<std::string> out;
    for (const char* name : {"folder", "empty", "pipe", "large", "none"})
      out.push_back(refusal(dir / name));
    out.push_back(refusal("/dev/zero"));
    return out;
  });
  ASSERT_EQ(refusals.wait_for(std::chrono::seconds(5)), std::future_status::ready)
      << "--diet blocked";
  const std::string d = "the diet record " + dir.string();
  // The messages stand in the order the names were tried, with /dev/zero last.
  EXPECT_EQ(refusals.get(), (std::vector<std::string>{
                                d + "/folder is a folder, not a file",
                                d + "/empty is empty",
                                d + "/pipe is not a regular file",
                                d + "/large is larger than 64 KiB",
                                "cannot read " + d + "/none (No such file or directory)",
                                "the diet record /dev/zero is not a regular file",
                            }));
  EXPECT_EQ(readDietArgument(dir / "full").size(), kMaxDietRecordBytes);
  // A link the user names leads to its file.
  EXPECT_EQ(readDietArgument(dir / "link"), "food = 1 1\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tov2
