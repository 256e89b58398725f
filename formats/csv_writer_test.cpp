/*
 * Checks csvField against exact texts, and csvRecord by writing records to a file in the test
 * machine's workspace and comparing what readCsvFile returns. Each output stream has a block of
 * its own, so the file is flushed and closed before it is read back.
 */
#include "formats/csv_writer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/csv_reader.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

TEST(CsvWriter, FieldsAreQuotedOnlyWhereTheRulesSay) {
  struct Case {
    std::string text, field;
  };
  for (const Case& c : std::vector<Case>{
           {"APPLE", "APPLE"},
           {"", ""},
           {"CHEESE, CHEDDAR", "\"CHEESE, CHEDDAR\""},
           {"6\" PIZZA", "\"6\"\" PIZZA\""},
           {"TWO\r\nLINES", "\"TWO\r\nLINES\""},
           {" 12.5 ", " 12.5 "},
           {"CAF\x82", "CAF\xC3\xA9"},  // CP437 e acute as UTF-8
       }) {
    EXPECT_EQ(csvField(c.text), c.field) << c.text;
  }
  // The empty last field still gets its comma, so a reader counts three fields and not two.
  EXPECT_EQ(csvRecord({"A", "B,C", ""}), "A,\"B,C\",\r\n");
}

TEST(CsvWriter, ACsvReaderReadsBackEveryField) {
  testing::TestMachine t;
  const std::vector<std::vector<std::string>> rows = {
      {"CODE", "FOOD", "VITAMIN C (MG)"},
      {"1001", "CHEESE, \"LITE\", SLICED", ""},
      {"7", "SAY \"\"HI\"\"", "0.5"},
  };
  const std::filesystem::path file = t.workspace / "back.csv";
  {
    // Binary mode matters because the record brings its own CR LF; a text stream on Windows would
    // write CR CR LF.
    std::ofstream out(file, std::ios::binary);
    for (const auto& r : rows) out << csvRecord(r);
  }
  EXPECT_EQ(testing::readCsvFile(file), rows);
}

// A food or client name that a spreadsheet would run as a formula is read
// back by a CSV reader with an apostrophe before it, inside the quotes;
// numbers and other texts are read back as they are.
TEST(CsvWriter, ATextASpreadsheetWouldRunIsGuardedByAnApostrophe) {
  testing::TestMachine t;
  struct Case {
    std::string text;
    bool guarded;
  };
  const std::vector<Case> cases = {
      {"=HYPERLINK(\"http://x\",\"CLICK\")", true},
      {"+1+2", true},
      {"-2+3", true},
      {"@SUM(A1:A2)", true},
      {"\tTAB", true},
      {"\rCR", true},
      {"=", true},
      {"-", true},
      {"-2.5", false},
      {"+7", false},
      {"APPLE, RAW", false},
      {" =1", false},
      {"'QUOTED", false},
      {"CAF\x82=1", false},
  };
  const std::filesystem::path file = t.workspace / "guard.csv";
  {
    std::ofstream out(file, std::ios::binary);
    for (const Case& c : cases) out << csvRecord({"1", c.text, "END"});
  }
  const testing::CsvRows rows = testing::readCsvFile(file);
  // Must hold before the loop, which indexes rows by the position of the case.
  ASSERT_EQ(rows.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string field = csvField(c.text);
    // The reader returns UTF-8, so the one text with a byte above 7F is spelled out again; ASCII
    // texts are the same in both.
    const std::string utf8 = c.text == "CAF\x82=1" ? "CAF\xC3\xA9=1" : c.text;
    EXPECT_EQ(rows[i], (std::vector<std::string>{"1", (c.guarded ? "'" : "") + utf8, "END"}))
        << c.text;
    // Looks at the raw field, where the guard follows the opening quote. "'QUOTED" begins with an
    // apostrophe but has no quote before it, so it counts as unguarded.
    EXPECT_EQ(field.substr(0, 2) == "\"'", c.guarded) << field;
  }
}

}  // namespace
}  // namespace tov2
