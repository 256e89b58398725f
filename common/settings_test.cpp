#include "common/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

TEST(Settings, TheDiskChangerIsOnUnlessTurnedOff) {
  testing::TestMachine t;
  const std::filesystem::path file = t.workspace / "settings.test";
  EXPECT_TRUE(Settings::load(file).diskChanger);  // no file: the defaults
  const std::pair<const char*, bool> cases[] = {
      {"disk-changer = off\n", false},
      {"disk-changer = auto\n", true},
      {"colour-set = 11\n", true},
  };
  for (auto [text, on] : cases) {
    std::ofstream(file) << text;
    Settings s = Settings::load(file);
    EXPECT_EQ(s.diskChanger, on) << text;
    // What a settings file is written with reads back the same.
    std::ofstream(file) << s.text();
    EXPECT_EQ(Settings::load(file).diskChanger, on) << text;
  }
}

}  // namespace
}  // namespace tov2
