/*
 * Checks the nutrient table of an analysis from its parts up to the file TABULAR.DAT: units taken
 * from short names, rows and headings laid out in columns, the table built from an analysis block,
 * then the file written and read back. sampleFile() and kSampleBytes hold the same file as a
 * structure and as bytes, so a change to one needs the same change in the other. The damage cases
 * are edits of those bytes, and their search texts must keep matching them.
 */
#include "handover/tabular_file.h"

#include <gtest/gtest.h>

#include "tests/support/analysis_fixture.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

// The unit is the bracketed part that ends the name, brackets included. A name that opens with the
// bracket, "(G)......", has no unit, nor has the empty name.
TEST(TabularFile, UnitOfAShortName) {
  struct Case {
    const char* shortName;
    const char* unit;
  } cases[] = {
      {"PROT..(G)", "(G)"},    {"CHOLE(MG)", "(MG)"}, {"VIT A(IU)", "(IU)"}, {"VITAM(TE)", "(TE)"},
      {"B12(MICG)", "(MICG)"}, {"CALORIES.", ""},     {"(G)......", ""},     {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortName);
    EXPECT_EQ(nutrientUnit(c.shortName), c.unit);
  }
}

// The dashes hang on the standard, not on the percent: a standard of -1 prints "--" in both
// columns, while CALORIES with a standard of 2200 and a percent of 0 prints "0%". The decimals are
// chosen before rounding, so 9.9999 prints as 10.000 and not as 10.0.
TEST(TabularFile, RowsInTheirColumns) {
  struct Case {
    TabularRow row;
    std::vector<std::string> lines;
  } cases[] = {
      {{"PROTEIN", "(G)", 62.5f, 46.0f, 135.0f},
       {"PROTEIN        (G)           62.5             46.0               135%"}},
      // Below 10 three decimals, from 10 on one.
      {{"VITAMIN C", "(MG)", 9.9999f, 60.0f, 99.0f},
       {"VITAMIN C      (MG)        10.000             60.0                99%"}},
      {{"CALORIES", "", 10.0f, 2200.0f, 0.0f},
       {"CALORIES                     10.0           2200.0                 0%"}},
      {{"FOLACIN", "(MICG)", 9.999f, -1.0f, 0.0f},
       {"FOLACIN        (MICG)       9.999               --                --"}},
      // A long name stands on a line of its own.
      {{"PANTOTHENIC ACID", "(MG)", 4.5f, -1.0f, 0.0f},
       {"PANTOTHENIC ACID",
        "               (MG)         4.500               --                --"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.name);
    EXPECT_EQ(tabularRowLines(c.row), c.lines);
  }
  // The percent heading starts at column 60. "RDA STANDARD" runs from column 41 to 52 and leaves
  // room for it; "CANADIAN RNI STANDARD" would run to 61, so its percent heading moves to a second
  // line.
  EXPECT_EQ(tabularHeadingLines("RDA"),
            std::vector<std::string>{
                "NUTRIENT       UNIT        AMOUNT       RDA STANDARD       %RDA CONSUMED"});
  EXPECT_EQ(
      tabularHeadingLines("CANADIAN RNI"),
      (std::vector<std::string>{
          "NUTRIENT       UNIT        AMOUNT       CANADIAN RNI STANDARD",
          "                                                           %CANADIAN RNI CONSUMED"}));
}

TEST(TabularFile, TableOfTheAnalysis) {
  AnalysisBlock a = testing::sampleAnalysis({1850.0f, 62.5f, 30.0f, 9.0f, 2000.0f},
                                            {-1.0f, 46.0f, 20.0f, 10.0f, 0.05f});
  const char* names[][2] = {{"CALORIES", "CALORIES."},
                            {"PROTEIN", "PROT..(G)"},
                            {"FAT", "FAT...(G)"},
                            {"IRON", "IRON.(MG)"},
                            {"SODIUM", "SODIU(MG)"}};
  for (int n = 1; n <= 5; ++n) {
    a.nutrientNames(n, 1) = names[n - 1][0];
    a.nutrientNames(n, 2) = names[n - 1][1];
  }
  // A flagged nutrient gets no row at all, so IRON follows PROTEIN directly in the expected table.
  a.analysisNutrientFlags(3) = 1;  // fat not used
  // The fraction 1.3587 becomes 135 percent. CALORIES, whose standard is -1, gets percent 0.
  a.standardFractions(2) = 62.5f / 46.0f;
  a.standardFractions(4) = 0.999f;           // cut, never rounded up
  a.standardFractions(5) = 2000.0f / 0.05f;  // a percent past the integer range
  TabularTable table = tabularTableOf(a);
  EXPECT_EQ(table, (TabularTable{"RDA",
                                 {{"CALORIES", "", 1850.0f, -1.0f, 0.0f},
                                  {"PROTEIN", "(G)", 62.5f, 46.0f, 135.0f},
                                  {"IRON", "(MG)", 9.0f, 10.0f, 99.0f},
                                  {"SODIUM", "(MG)", 2000.0f, 0.05f, 4000000.0f}}}));
}

// The numbers have no more decimals than their printed form keeps, so reading the text gives back
// equal floats. PANTOTHENIC ACID has 16 characters, one more than the 15 columns before the unit,
// and so takes two lines.
TabularFile sampleFile() {
  return {"JANE DOE",
          "12/24/2026",
          12.75f,
          {"RDA",
           {{"CALORIES", "", 1850.0f, -1.0f, 0.0f},
            {"PROTEIN", "(G)", 62.5f, 46.0f, 135.0f},
            {"PANTOTHENIC ACID", "(MG)", 4.5f, 7.0f, 64.0f},
            {"SODIUM", "(MG)", 2000.0f, 0.05f, 4000000.0f}}}};
}

// A percent too wide for its column gets a leading "%" and pushes the line out to the right, as in
// %4000000%. The reader must turn "--" back into a standard of -1 and a percent of 0.
const char kSampleBytes[] =
    "\r\n"
    "NAME   - JANE DOE\r\n"
    "DATE   - 12/24/2026\r\n"
    "\r\n"
    "TOTAL COST -  12.75\r\n"
    "\r\n"
    "NUTRIENT       UNIT        AMOUNT       RDA STANDARD       %RDA CONSUMED\r\n"
    "\r\n"
    "CALORIES                   1850.0               --                --\r\n"
    "PROTEIN        (G)           62.5             46.0               135%\r\n"
    "PANTOTHENIC ACID\r\n"
    "               (MG)         4.500            7.000                64%\r\n"
    "SODIUM         (MG)        2000.0            0.050              %4000000%\r\n";

TEST(TabularFile, WrittenWholeAndReadBack) {
  TestMachine t;
  TabularFile longer = sampleFile();
  // The ten-row file is written first so that the shorter one has to replace it whole; bytes left
  // over from it would fail the comparison.
  longer.table.rows.resize(10, longer.table.rows[1]);
  writeTabularFile(t.drives, longer);
  writeTabularFile(t.drives, sampleFile());
  EXPECT_EQ(t.fileBytes("DISK1", "TABULAR.DAT"), kSampleBytes);
  EXPECT_EQ(readTabularFile(t.drives), sampleFile());

  // The date is cut to 15 characters.
  TabularFile longDate = sampleFile();
  longDate.dateText = "THURSDAY, DECEMBER 24, 2026";
  writeTabularFile(t.drives, longDate);
  EXPECT_EQ(readTabularFile(t.drives).dateText, "THURSDAY, DECEM");
}

TEST(TabularFile, DamagedFilesReportTheirProblem) {
  const std::string good = kSampleBytes;
  // `from` must occur in the sample: without a match, find gives npos and replace throws
  // std::out_of_range. The first match is the one changed, so "62.5" hits the amount of PROTEIN.
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string s = good;
    return s.replace(s.find(from), from.size(), to);
  };
  // Cutting 3 bytes takes the "%" and the CR LF off the last row, and the missing line end is what
  // gets reported. Fifteen blanks before "(MG)" match the second line of PANTOTHENIC ACID but not
  // SODIUM, which has nine, so that case ends right after the long name.
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"empty", "", "NO NAME LINE"},
      {"last line cut short", good.substr(0, good.size() - 3), "NO LINE END"},
      {"no name", replaced("NAME   - ", "CLIENT - "), "NO NAME LINE"},
      {"no date", "\r\nNAME   - X\r\n", "NO DATE LINE"},
      {"a cost that is no number", replaced(" 12.75", " CHEAP"), "NO TOTAL COST"},
      {"no heading", good.substr(0, good.find("NUTRIENT ")), "NO COLUMN HEADING"},
      {"a heading without its standard", replaced(" RDA STANDARD", ""), "NO COLUMN HEADING"},
      {"an amount that is no number", replaced("62.5", "6X.5"), "BAD TABLE ROW"},
      {"a percent that is no number", replaced("135%", "1X5%"), "BAD TABLE ROW"},
      {"a long name with no row below", good.substr(0, good.rfind("               (MG)")),
       "BAD TABLE ROW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    t.drives.rewrite("TABULAR.DAT", c.bytes);
    EXPECT_EQ(testing::formatProblem([&] { readTabularFile(t.drives); }),
              std::string("TABULAR.DAT: ") + c.problem);
  }
}

}  // namespace
}  // namespace tov2
