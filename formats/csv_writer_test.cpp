/*
 * Checks the CSV writer in two ways: single fields against the exact text expected, and whole rows
 * through a file that the tests' own CSV reader takes apart again.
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
  EXPECT_EQ(csvRecord({"A", "B,C", ""}), "A,\"B,C\",\r\n");
}

TEST(CsvWriter, ACsvReaderReadsBackEveryField) {
  testing::TestMachine t;
  // The last row holds quotes that are already doubled; each must be doubled again, or the reader
  // would give back too few.
  const std::vector<std::vector<std::string>> rows = {
      {"CODE", "FOOD", "VITAMIN C (MG)"},
      {"1001", "CHEESE, \"LITE\", SLICED", ""},
      {"7", "SAY \"\"HI\"\"", "0.5"},
  };
  const std::filesystem::path file = t.workspace / "back.csv";
  {
    // Binary mode keeps CR LF unchanged on every platform, and the inner block closes the stream
    // before the file is read.
    std::ofstream out(file, std::ios::binary);
    for (const auto& r : rows) out << csvRecord(r);
  }
  EXPECT_EQ(testing::readCsvFile(file), rows);
}

}  // namespace
}  // namespace tov2
