/*
 * Pins down what the command line parser accepts, the exact wording of what it refuses, and the
 * promises the help text makes about both. The parser is given the words after the program's name,
 * so no process, workspace or terminal is needed to test it. Refusals are compared as whole
 * messages, so rewording one in the parser means changing it here too. The help text is checked
 * against the parser and the program registry, which keeps the three from drifting apart.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/registry.h"

namespace tov2 {
namespace {

using Bay = std::vector<std::pair<char, std::string>>;

TEST(CommandLine, OptionsAndTheFirstProgram) {
  // Drive, disk and program names are typed in mixed case here and come out in upper case; the
  // drive may stand with or without its colon, so "b:=disk3" gives ('B', "DISK3") and "A=DISK1"
  // gives ('A', "DISK1").
  CommandLine c = parseCommandLine({"--workspace", "/tmp/w", "--insert", "b:=disk3", "--eject",
                                    "A:", "--insert", "A=DISK1", "volprep"});
  EXPECT_FALSE(c.help);
  EXPECT_EQ(c.workspace, "/tmp/w");
  EXPECT_EQ(c.first, "VOLPREP");
  // The order matters as much as the content: drive A: is emptied and then filled with DISK1, and
  // the reverse order would leave it empty.
  EXPECT_EQ(c.bay, (Bay{{'B', "DISK3"}, {'A', ""}, {'A', "DISK1"}}));
  EXPECT_TRUE(parseCommandLine({"--help"}).help);
  EXPECT_EQ(parseCommandLine({}).first, "START");
  // No program is named, yet the start moves from START to ANALYSIS, because a diet record is only
  // of use there.
  CommandLine diet = parseCommandLine({"--diet", "jane.diet", "--workspace", "w"});
  EXPECT_EQ(diet.diet, "jane.diet");
  EXPECT_EQ(diet.first, "ANALYSIS");
}

TEST(CommandLine, DataTasks) {
  // 8000 is the highest number taken; 8001 is among the refusals below.
  CommandLine c =
      parseCommandLine({"--import-usda", "/data/sr26", "--max-foods", "8000", "--replace"});
  EXPECT_EQ(c.importUsda, "/data/sr26");
  EXPECT_EQ(c.maxFoods, 8000);
  EXPECT_TRUE(c.replace);
  EXPECT_EQ(parseCommandLine({"--import-usda", "x"}).maxFoods, 7000);
  EXPECT_FALSE(parseCommandLine({"--import-usda", "x"}).replace);
  EXPECT_TRUE(parseCommandLine({"--list-data"}).listData);
  // The words of --find run up to the next option, so "w" goes to --workspace and is not searched
  // for. Their case is kept, unlike that of disk and program names.
  CommandLine find = parseCommandLine({"--find", "chick", "BREA", "--workspace", "w"});
  EXPECT_EQ(find.find, (std::vector<std::string>{"chick", "BREA"}));
  EXPECT_EQ(find.workspace, "w");
}

TEST(CommandLine, WhatItRefusesIsNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A message about two tasks names them in a fixed order, not as typed: --list-data before
  // --import-ifct is still told as "--import-ifct and --list-data". An option right after --find
  // counts as no words at all, and "12x" shows that a number must fill its whole value.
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
      // One task a run: none is passed over for another.
      {{"--find", "apple", "--diet", "j"}, "--find and --diet cannot go together"},
      {{"--diet", "j", "--print", "1", "--find", "apple"},
       "--find and --diet with --print cannot go together"},
      {{"--import-usda", "x", "--find", "apple"}, "--import-usda and --find cannot go together"},
      {{"--import-ifct", "--diet", "j"}, "--import-ifct and --diet cannot go together"},
      {{"--list-data", "--import-ifct"}, "--import-ifct and --list-data cannot go together"},
      {{"--list-data", "dbedit"}, "--list-data and the program DBEDIT cannot go together"},
  };
  for (const auto& c : cases) {
    // The cases share the same checking lines, so the trace tells which one failed.
    SCOPED_TRACE(c.error);
    try {
      parseCommandLine(c.args);
      // Records the failure without leaving the loop, so the remaining cases are still tried.
      ADD_FAILURE() << "taken";
    } catch (const UsageError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

TEST(CommandLine, TheUsageNamesEverySettingsKey) {
  std::string usage = usageText({"START"});
  // The blanks around each key are part of the search: without the one after it, "printer" would
  // be found inside "printer-file".
  for (const char* key : {"  colour-set ", "  printer ", "  printer-file ", "  printer-command "}) {
    EXPECT_NE(usage.find(key), std::string::npos) << key;
  }
}

// What --help says --print takes is what it takes: each number it names is
// taken, and 5, which it says is not, is refused.
TEST(CommandLine, TheUsageNamesEachPrintoutNumberPrintTakes) {
  const std::string usage = usageText({"START"});
  for (const auto& [number, name] :
       std::vector<std::pair<std::string, std::string>>{{"1", "spreadsheet"},
                                                        {"2", "tabular"},
                                                        {"3", "graphic"},
                                                        {"4", "list"},
                                                        {"6", "client"}}) {
    EXPECT_NE(usage.find(number + " " + name), std::string::npos) << number;
    // Both spellings must give the same list: "client" and "6" each select printout 6.
    EXPECT_EQ(parseCommandLine({"--diet", "j", "--print", number}).printouts,
              parseCommandLine({"--diet", "j", "--print", name}).printouts);
  }
  EXPECT_NE(usage.find("5, the sequence"), std::string::npos);
  EXPECT_THROW(parseCommandLine({"--diet", "j", "--print", "5"}), UsageError);
}

TEST(CommandLine, TheUsageFitsEightyColumnsAndNamesThePrograms) {
  // The names come from the registry, so a program added there is checked here without a change to
  // the test.
  const std::vector<std::string> programs = systemRegistry().names();
  const std::string usage = usageText(programs);
  std::istringstream lines(usage);
  // getline drops the line's end, so a line of exactly 80 characters passes.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  for (const std::string& p : programs) EXPECT_NE(usage.find(" " + p), std::string::npos) << p;
  // A settings help wider than the screen goes on under its help column.
  EXPECT_NE(usage.find("printer-file,\n" + std::string(19, ' ') + "each print job"),
            std::string::npos);
}

TEST(CommandLine, PrintTakesPrintoutNumbersAndNames) {
  // Blanks around an item and its case are ignored, csv adds no number, and a printout asked for
  // twice is kept once: Graphic and 3 are the same one, which leaves 1, 3 and 6.
  CommandLine c = parseCommandLine({"--diet", "jane.diet", "--print", "1,Graphic, client,csv,3"});
  EXPECT_TRUE(c.printing);
  EXPECT_EQ(c.printouts, (std::vector<int>{1, 3, 6}));
  EXPECT_EQ(c.first, "ANALYSIS");
  EXPECT_TRUE(parseCommandLine({"--diet", "j", "--print", "csv"}).printouts.empty());
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A blank value counts as no list at all, while a gap between two commas is told as an empty
  // item along with the list it stands in.
  for (const Case& refused : std::vector<Case>{
           {{"--print", "1"}, "--print needs --diet FILE"},
           {{"--diet", "j", "--print", "7"},
            "--print takes printouts 1 to 4 and 6 or spreadsheet, tabular, graphic, list, client, "
            "csv; not 7"},
           {{"--diet", "j", "--print", ""},
            "--print needs printouts (or csv for the CSV file alone)"},
           {{"--diet", "j", "--print", " "},
            "--print needs printouts (or csv for the CSV file alone)"},
           {{"--diet", "j", "--print", "1,,3"}, "--print has an empty item in 1,,3"},
           {{"--diet", "j", "--print", "sequence"},
            "--print cannot make the sequence printouts: they ask for their nutrients"},
       }) {
    try {
      parseCommandLine(refused.args);
      ADD_FAILURE() << "taken: " << refused.error;
    } catch (const UsageError& e) {
      EXPECT_EQ(e.what(), refused.error);
    }
  }
}

}  // namespace
}  // namespace tov2
