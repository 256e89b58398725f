#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tov2 {
namespace {

using Bay = std::vector<std::pair<char, std::string>>;

TEST(CommandLine, OptionsAndTheFirstProgram) {
  CommandLine c = parseCommandLine(
      {"--workspace", "/tmp/w", "--insert", "b:=disk3", "--eject", "A:", "--insert", "A=DISK1", "volprep"});
  EXPECT_FALSE(c.help);
  EXPECT_EQ(c.workspace, "/tmp/w");
  EXPECT_EQ(c.first, "VOLPREP");
  EXPECT_EQ(c.bay, (Bay{{'B', "DISK3"}, {'A', ""}, {'A', "DISK1"}}));
  EXPECT_TRUE(parseCommandLine({"--help"}).help);
  EXPECT_EQ(parseCommandLine({}).first, "START");
  CommandLine diet = parseCommandLine({"--diet", "jane.diet", "--workspace", "w"});
  EXPECT_EQ(diet.diet, "jane.diet");
  EXPECT_EQ(diet.first, "ANALYSIS");
}

TEST(CommandLine, DataTasks) {
  CommandLine c = parseCommandLine({"--import-usda", "/data/sr26", "--max-foods", "8000", "--replace"});
  EXPECT_EQ(c.importUsda, "/data/sr26");
  EXPECT_EQ(c.maxFoods, 8000);
  EXPECT_TRUE(c.replace);
  EXPECT_EQ(parseCommandLine({"--import-usda", "x"}).maxFoods, 7000);
  EXPECT_FALSE(parseCommandLine({"--import-usda", "x"}).replace);
  EXPECT_TRUE(parseCommandLine({"--list-data"}).listData);
  CommandLine find = parseCommandLine({"--find", "chick", "BREA", "--workspace", "w"});
  EXPECT_EQ(find.find, (std::vector<std::string>{"chick", "BREA"}));
  EXPECT_EQ(find.workspace, "w");
}

TEST(CommandLine, WhatItRefusesIsNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--verbose"}, "unknown option --verbose"},
      {{"-x", "START"}, "unknown option -x"},
      {{"--workspace"}, "--workspace needs a value"},
      {{"--insert", "B:"}, "--insert takes DRIVE:=DISK, not B:"},
      {{"--insert", "C:=DISK1"}, "there is no drive C: (the drives are A: and B:)"},
      {{"--eject", "Z:"}, "there is no drive Z: (the drives are A: and B:)"},
      {{"--eject", "AB:"}, "there is no drive AB: (the drives are A: and B:)"},
      {{"--max-foods", "8001"}, "--max-foods takes a number from 1 to 8000, not 8001"},
      {{"--max-foods", "0"}, "--max-foods takes a number from 1 to 8000, not 0"},
      {{"--max-foods", "12x"}, "--max-foods takes a number from 1 to 8000, not 12x"},
      {{"--import-usda"}, "--import-usda needs a value"},
      {{"--diet"}, "--diet needs a value"},
      {{"--find", "--list-data"}, "--find needs words of a food's name"},
      {{"--diet", "jane.diet", "dbedit"}, "--diet starts ANALYSIS, not DBEDIT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    try {
      parseCommandLine(c.args);
      ADD_FAILURE() << "taken";
    } catch (const UsageError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

TEST(CommandLine, TheUsageNamesEverySettingsKey) {
  std::string usage = usageText();
  for (const char* key : {"  colour-set ", "  printer ", "  printer-file ", "  printer-command "}) {
    EXPECT_NE(usage.find(key), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace tov2
