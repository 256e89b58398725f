#include "reports/csv_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "reports/report_writer.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/client_day.h"
#include "tests/support/csv_reader.h"

namespace tov2::reports {
namespace {

using tov2::testing::addFood;
using tov2::testing::fillAnalysis;
using tov2::testing::foodWith;
using tov2::testing::storeFood;

TEST(CsvExport, EveryRunWritesTheAnalysisForASpreadsheetAndNamesIt) {
  for (const bool printing : {false, true}) {
    tov2::testing::TestMachine t;
    AnalysisBlock& a = fillAnalysis(t);
    a.clientName = "MARY O'SMITH, JR.";
    FoodRecord cheese = foodWith("CHEESE, \"LITE\"", -1, {{1, 110}, {2, 7}, {3, 9}, {14, 180}});
    cheese.values[19] = -1;  // vitamin C unknown
    storeFood(t, "DISK2", 1150, foodWith("APPLE", 0.3f, {{1, 80}, {2, 0.3f}, {20, 8}}));
    storeFood(t, "DISK2", 3450, cheese);
    addFood(a, 1150, 2, "B");
    addFood(a, 3450, 0.5f, "");
    std::string told;
    t.clock.onPause = [&](int) {
      if (t.row(23).find(".csv") != std::string::npos) told = t.row(23);
    };
    if (printing) {
      t.keys.key("1").key(key::kEnter);
    } else {
      t.keys.key(key::kEnter).key("c");  // the run without printouts
    }
    t.keys.key("8").key(key::kEnter);
    ReportWriter reports(t.machine);
    EXPECT_EQ(tov2::testing::runUntilHandOver(reports), "START");

    const std::string name = "MARY-O-SMITH-JR-12-24-2026.csv";
    EXPECT_EQ(told, "** ANALYSIS SAVED AS exports/" + name + " **");
    const tov2::testing::CsvRows rows = tov2::testing::readCsvFile(t.workspace / "exports" / name);
    // The foods, the three rows of totals, the findings' heading and a row
    // each: the U.S.RDA day of an apple and some cheese is short of all 14
    // nutrients the standard gives (the workspace keeps no suggestions).
    ASSERT_EQ(rows.size(), 1u + 2u + 3u + 1u + 14u) << printing;
    for (const auto& row : rows) EXPECT_EQ(row.size(), 4u + 31u);
    EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 6),
              (std::vector<std::string>{"CODE", "FOOD", "SERVINGS", "MEAL", "CALORIES (KCAL)",
                                        "PROTEIN (G)"}));
    EXPECT_EQ(rows[0][4 + 13], "SODIUM (MG)");
    EXPECT_EQ(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 6),
              (std::vector<std::string>{"1150", "APPLE", "2", "B", "160", "0.6"}));
    EXPECT_EQ(std::vector<std::string>(rows[2].begin(), rows[2].begin() + 6),
              (std::vector<std::string>{"3450", "CHEESE, \"LITE\"", "0.5", "", "55", "3.5"}));
    EXPECT_EQ(rows[1][4 + 19], "16");
    EXPECT_EQ(rows[2][4 + 19], "");  // missing, not 0
    EXPECT_EQ(rows[2][4 + 18], "0");
    EXPECT_EQ(rows[3][1], "TOTAL");
    EXPECT_EQ(rows[3][4], "215");
    EXPECT_EQ(rows[3][4 + 19], "16");
    EXPECT_EQ(rows[4][1], "STANDARD U.S.RDA");
    EXPECT_EQ(rows[4][4], "2000");   // the recommended calories
    EXPECT_EQ(rows[4][4 + 13], "");  // sodium has no standard value
    EXPECT_EQ(rows[5][1], "PERCENT OF STANDARD");
    EXPECT_EQ(rows[5][4], "10.8");
    EXPECT_EQ(rows[5][4 + 19], "26.7");  // 16 of the 60 mg of vitamin C
    EXPECT_EQ(rows[5][4 + 13], "");
    EXPECT_EQ(
        std::vector<std::string>(rows[6].begin(), rows[6].begin() + 5),
        (std::vector<std::string>{"FINDING", "NUTRIENT", "PERCENT", "TOP FOODS", "SUGGESTION"}));
    // The farthest from its standard first: calcium, of which no food gave
    // any; protein, 4.1 of the 65 g, after the twelve nutrients with none.
    EXPECT_EQ(std::vector<std::string>(rows[7].begin(), rows[7].begin() + 5),
              (std::vector<std::string>{"SHORT", "CALCIUM (MG)", "0", "", ""}));
    EXPECT_EQ(std::vector<std::string>(rows[19].begin(), rows[19].begin() + 5),
              (std::vector<std::string>{"SHORT", "PROTEIN (G)", "6",
                                        "CHEESE, \"LITE\" 85 %; APPLE 15 %", ""}));
  }
}

// The suggestions of the findings, with the servings that close the gap.
TEST(CsvExport, TheFindingsRowsNameTheSuggestions) {
  const std::string csv = analysisCsv(testing::clientDay(), testing::clientDaySuggestions());
  EXPECT_NE(csv.find("SHORT,CALCIUM (MG),65,MILK 46 %; CHEESE 31 %,1 CUP YOGURT PLAIN ADDS 415; "
                     "2 CUP KALE COOKED ADDS 360; 3 CUP LENTILS COOKED ADDS 114"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("PAST THE LIMIT,SODIUM (MG),120,HAM 80 %; BREAD 10 %,"), std::string::npos);
}

// The rows follow the food list even after a sequence printout has ranked
// the foods of the block; a second export of the same client and date gets
// the next free name, and the first one stays as it was.
TEST(CsvExport, RowsFollowTheFoodListAndAnExportIsNeverReplaced) {
  tov2::testing::TestMachine t;
  AnalysisBlock& a = fillAnalysis(t);
  a.clientName = "JANE DOE";
  storeFood(t, "DISK2", 1150, foodWith("APPLE", 0.3f, {{1, 80}, {2, 0.3f}}));
  storeFood(t, "DISK2", 3450, foodWith("CHEESE", -1, {{1, 110}, {2, 7}}));
  addFood(a, 1150, 2, "B");
  addFood(a, 3450, 0.5f, "");
  const std::filesystem::path first = t.workspace / "exports" / "JANE-DOE-12-24-2026.csv";
  std::filesystem::create_directories(first.parent_path());
  { std::ofstream(first) << "an earlier export\r\n"; }
  std::vector<std::string> told;
  t.clock.onPause = [&](int) {
    if (t.row(23).find(".csv") != std::string::npos) told.push_back(t.row(23));
  };
  // The sequence printout by protein: the cheese (3.5 g) before the apple (0.6 g).
  t.keys.key("5").key(key::kEnter);
  t.keys.key(key::kEnter).key(" ").key("c").key(key::kEnter).key("4").key(key::kEnter);
  t.keys.key("8").key(key::kEnter);
  ReportWriter reports(t.machine);
  EXPECT_EQ(tov2::testing::runUntilHandOver(reports), "START");
  EXPECT_EQ(a.foodArray(1, 1), 3450.0f) << "the ranking did not run";

  EXPECT_EQ(told,
            std::vector<std::string>{"** ANALYSIS SAVED AS exports/JANE-DOE-12-24-2026-2.csv **"});
  EXPECT_EQ(tov2::testing::readCsvFile(first), (tov2::testing::CsvRows{{"an earlier export"}}));
  const tov2::testing::CsvRows rows =
      tov2::testing::readCsvFile(t.workspace / "exports" / "JANE-DOE-12-24-2026-2.csv");
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1][1], "APPLE");
  EXPECT_EQ(rows[2][1], "CHEESE");
}

// A file that cannot be written says why, and the run goes on.
TEST(CsvExport, AnExportThatCannotBeWrittenIsToldWithItsReason) {
  tov2::testing::TestMachine t;
  AnalysisBlock& a = fillAnalysis(t);
  storeFood(t, "DISK2", 1150, foodWith("APPLE", 0.3f, {{1, 80}}));
  addFood(a, 1150, 2, "B");
  { std::ofstream(t.workspace / "exports") << "a file where the folder goes"; }
  std::string told;
  t.clock.onPause = [&](int) {
    if (t.row(23).find(".csv") != std::string::npos) told = t.row(23);
  };
  t.keys.key(key::kEnter).key("c").key("8").key(key::kEnter);
  ReportWriter reports(t.machine);
  EXPECT_EQ(tov2::testing::runUntilHandOver(reports), "START");
  EXPECT_EQ(told, "** exports/" + tov2::reports::csvExportName(a) +
                      " CANNOT BE WRITTEN: EXPORTS IS NO FOLDER **");
}

}  // namespace
}  // namespace tov2::reports
