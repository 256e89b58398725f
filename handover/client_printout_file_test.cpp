/*
 * Checks the path from an analysis block through the file and back, with a two-nutrient image as
 * the fixed point for the bytes. The struct built by hand and the one taken from the block must be
 * equal before either is stored. The other tests cover replacing a longer file, the smallest
 * possible file, damaged contents and a file that is not there.
 */
#include "handover/client_printout_file.h"

#include <gtest/gtest.h>

#include "tests/support/analysis_fixture.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

const char kTwoNutrients[] =
    " 1850.5 \r\n 62.25 \r\n"  // totals
    "-1 \r\n 46 \r\n"          // standard values, calories -1
    " 1210 \r\n\"SOUP, CHICKEN NOODLE\"\r\n"
    " 212.5 \r\n\"EGG, WHOLE, BOILED\"\r\n"
    " 14.25 \r\nCHEDDAR CHEESE\r\n"
    " 0 \r\nJANE DOE\r\n12/24/2026\r\n"
    " 1 \r\n 2 \r\n 0 \r\n 2 \r\n 65 \r\n 165 \r\n 0 \r\n"
    " 130 \r\n 59 \r\n 0 \r\n 30 \r\n 2200 \r\nRDA\r\n";

ClientPrintoutFile twoNutrients() {
  return {{1850.5f, 62.25f}, {-1.0f, 46.0f}, testing::sampleSummary()};
}

TEST(ClientPrintoutFile, WrittenFromTheAnalysisAndReadBack) {
  TestMachine t;
  AnalysisBlock analysis = testing::sampleAnalysis({1850.5f, 62.25f}, {-1.0f, 46.0f});
  EXPECT_EQ(clientPrintoutOf(analysis), twoNutrients());

  writeClientPrintoutFile(t.drives, "A:", clientPrintoutOf(analysis));
  const std::string bytes = t.fileBytes("DISK1", "CPFILE");
  EXPECT_EQ(bytes, kTwoNutrients);
  size_t lines = 0;
  // Goes on behind the 2 bytes of the line end just found; searching from the same place would
  // find it again forever.
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) {
    ++lines;
  }
  // Two totals, two standard values and 22 summary lines make 26.
  EXPECT_EQ(lines, 2u * 2u + 22u);
  EXPECT_EQ(readClientPrintoutFile(t.drives, "A:", 2), twoNutrients());
}

TEST(ClientPrintoutFile, ANewRunReplacesTheWholeFile) {
  TestMachine t;
  ClientPrintoutFile longer = twoNutrients();
  // Six nutrients make 12 value lines against 4, so a rest of the first file behind the shorter
  // second one would show in the bytes.
  longer.totals = {1, 2, 3, 4, 5, 6};
  longer.standardValues = {-1, 2, 3, 4, 5, 6};
  writeClientPrintoutFile(t.drives, "", longer);
  writeClientPrintoutFile(t.drives, "", twoNutrients());
  EXPECT_EQ(t.fileBytes("DISK1", "CPFILE"), kTwoNutrients);
}

TEST(ClientPrintoutFile, EmptyTextsAndNoNutrientsReadBack) {
  TestMachine t;
  ClientPrintoutFile file;
  file.summary.sodium.food = "N/A";
  // A blank at the start of a text belongs to it and must come back. With 0 nutrients the file is
  // the summary alone.
  file.summary.clientName = " LEADING BLANK";
  writeClientPrintoutFile(t.drives, "", file);
  EXPECT_EQ(readClientPrintoutFile(t.drives, "", 0), file);
}

TEST(ClientPrintoutFile, DamagedFilesReportTheirProblem) {
  // Read for 1 nutrient, the image is off by two items: -1 and 46 fall into the summary, and JANE
  // DOE comes up where the number after the date is due. The 99999 stands in the place of the
  // alcohol flag, which the analysis block keeps in 16 bits, so at most 32767.
  const std::string good = kTwoNutrients;
  struct Case {
    const char* what;
    std::string bytes;
    int nutrientCount;
    const char* problem;
  } cases[] = {
      {"empty", "", 2, "MISSING ITEM"},
      {"cut before the standard name", good.substr(0, good.rfind("RDA")), 2, "MISSING ITEM"},
      {"cut in the totals", " 1850.5 \r\n", 2, "MISSING ITEM"},
      {"a total that is no number", "X" + good.substr(good.find("\r\n")), 2, "NOT A NUMBER"},
      {"an integer out of range",
       good.substr(0, good.find(" 0 \r\nJANE")) + " 99999 " + good.substr(good.find("\r\nJANE")), 2,
       "NUMBER TOO LARGE"},
      {"written for fewer nutrients", good, 3, "NOT A NUMBER"},
      {"written for more nutrients", good, 1, "NOT A NUMBER"},
      {"garbage after the last item", good + "EXTRA\r\n", 2, "MORE ITEMS THAN EXPECTED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    t.drives.rewrite("CPFILE", c.bytes);
    EXPECT_EQ(
        testing::formatProblem([&] { readClientPrintoutFile(t.drives, "", c.nutrientCount); }),
        std::string("CPFILE: ") + c.problem);
  }
}

TEST(ClientPrintoutFile, MissingFileIsADiskError) {
  TestMachine t;
  try {
    // Should this return without throwing, the failure below is what keeps the test from passing.
    readClientPrintoutFile(t.drives, "A:", 2);
    ADD_FAILURE() << "read a file that is not there";
  } catch (const DiskError& e) {
    EXPECT_EQ(e.kind(), DiskErrorKind::kFileNotFound);
  }
}

}  // namespace
}  // namespace tov2
