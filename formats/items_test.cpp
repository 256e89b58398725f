/*
 * Checks the item writer and the item reader against each other and against exact bytes. The
 * writer tests compare the stored bytes, then feed them to a reader to show that the text comes
 * back. The reader tests start from hand-written bytes, among them separators, filler and damaged
 * numbers that the writer does not produce. A reader moves forward with each call, so the order of
 * the expectations follows the order of the items.
 */
#include "formats/items.h"

#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "tests/support/format_problem.h"

namespace tov2 {
namespace {

TEST(ItemWriter, WritesTextsAsTheyAreAndNumbersInPlainForm) {
  ItemWriter w;
  w.number(24).text("CALORIES").text("CALORIES.").number(-1).number(0.5f).text("");
  EXPECT_EQ(w.bytes(), " 24 \r\nCALORIES\r\nCALORIES.\r\n-1 \r\n .5 \r\n\r\n");
}

TEST(ItemWriter, QuotesOnlyTextsThatWouldNotReadBack) {
  // A double quote past the start does not force quoting: 6" PIZZA stays bare. The comma in 6"
  // PIZZA, CHEESE does, and only then is the inner quote doubled.
  struct Case {
    const char* text;
    const char* bytes;
  } cases[] = {
      {"BEANS, BAKED", "\"BEANS, BAKED\"\r\n"},
      {"BEANS BAKED", "BEANS BAKED\r\n"},
      {"  INDENTED", "\"  INDENTED\"\r\n"},
      {" ", "\" \"\r\n"},
      {"\"QUOTED\" AT START", "\"\"\"QUOTED\"\" AT START\"\r\n"},
      {"6\" PIZZA", "6\" PIZZA\r\n"},
      {"6\" PIZZA, CHEESE", "\"6\"\" PIZZA, CHEESE\"\r\n"},
      {"TRAILING  ", "TRAILING  \r\n"},
      {"", "\r\n"},
      {"LINE\r\nBREAK", "LINE  BREAK\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ItemWriter w;
    w.text(c.text);
    EXPECT_EQ(w.bytes(), c.bytes);
    std::string expect = c.text;
    // The writer puts one blank for each CR and each LF, so LINE CR LF BREAK comes back with two
    // blanks; the other cases pass through unchanged.
    for (char& ch : expect) {
      if (ch == '\r' || ch == '\n') ch = ' ';
    }
    ItemReader r(w.bytes(), "TEST");
    EXPECT_EQ(r.text(), expect);
    EXPECT_TRUE(r.atEnd());
  }
}

TEST(ItemWriter, QuotedAlwaysEncloses) {
  ItemWriter w;
  w.quoted("EAT MORE FRUIT").quoted("SAY \"HI\"");
  EXPECT_EQ(w.bytes(), "\"EAT MORE FRUIT\"\r\n\"SAY \"\"HI\"\"\"\r\n");
  ItemReader r(w.bytes(), "TEST");
  EXPECT_EQ(r.text(), "EAT MORE FRUIT");
  EXPECT_EQ(r.text(), "SAY \"HI\"");
}

TEST(ItemReader, ReadsItemsTheClassicWay) {
  // NEXT ends at a lone LF, LF ONLY at a lone CR, and LAST at the end of the bytes with no line
  // end at all.
  ItemReader r("   LEADING\r\nA,B\r\n\"Q, R\" dropped,NEXT\nLF ONLY\rCR ONLY\r\n\"UNCLOSED\r\nLAST",
               "TEST");
  EXPECT_EQ(r.text(), "LEADING");
  EXPECT_EQ(r.text(), "A");
  EXPECT_EQ(r.text(), "B");
  EXPECT_EQ(r.text(), "Q, R");
  EXPECT_EQ(r.text(), "NEXT");
  EXPECT_EQ(r.text(), "LF ONLY");
  EXPECT_EQ(r.text(), "CR ONLY");
  EXPECT_EQ(r.text(), "UNCLOSED");
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(r.text(), "LAST");
  EXPECT_TRUE(r.atEnd());
}

TEST(ItemReader, Numbers) {
  struct Case {
    const char* bytes;
    float value;
  } cases[] = {{" 24 \r\n", 24.0f}, {"-1 \r\n", -1.0f},     {" .5 ", 0.5f},
               {"1E+07\r\n", 1e7f}, {" 1.5D-03 ", 1.5e-3f}, {"+7,", 7.0f},
               {"  100", 100.0f},   {"-.25\r\n", -0.25f},   {"\" 24 \"\r\n", 24.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ItemReader r(c.bytes, "TEST");
    EXPECT_EQ(r.number(), c.value);
  }
}

TEST(ItemReader, RecordBufferWithFiller) {
  std::string record = " 1 \r\n 0 \r\n";
  // The two items take 10 bytes, so 6 blanks of filler follow; they must count as the end, not as
  // a third item.
  record.resize(16, ' ');
  ItemReader r(record, "B:CONFILE");
  EXPECT_EQ(r.integer(), 1);
  EXPECT_EQ(r.integer(), 0);
  EXPECT_TRUE(r.atEnd());
  try {
    r.number();
    FAIL() << "read past the last item";
  } catch (const FormatError& e) {
    EXPECT_EQ(e.file(), "B:CONFILE");
    EXPECT_EQ(e.message(), "** BAD DATA IN B:CONFILE - MISSING ITEM **");
  }
}

TEST(ItemReader, DamagedNumbersFailClearly) {
  struct Case {
    const char* bytes;
    const char* problem;
  } cases[] = {
      {"", "MISSING ITEM"},        {"   ", "MISSING ITEM"},        {"\r\n", "NUMBER MISSING"},
      {"ABC\r\n", "NOT A NUMBER"}, {"12X\r\n", "NOT A NUMBER"},    {"1 2\r\n", "NOT A NUMBER"},
      {"1E\r\n", "NOT A NUMBER"},  {"1E+99\r\n", "NOT A NUMBER"},  {"-\r\n", "NOT A NUMBER"},
      {".\r\n", "NOT A NUMBER"},   {"\"\"\r\n", "NUMBER MISSING"}, {"\x01\xff", "NOT A NUMBER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ItemReader r(c.bytes, "TEST");
    try {
      r.number();
      FAIL() << "accepted";
    } catch (const FormatError& e) {
      EXPECT_EQ(e.problem(), c.problem);
    }
  }
}

TEST(ItemReader, IntegerRoundsAndRefusesOverflow) {
  // Both halves go to the even neighbour, 2.5 down to 2 and 3.5 up to 4; 40000 is a valid number
  // but above 32767.
  ItemReader r(" 2.5 \r\n 3.5 \r\n 40000 \r\n", "TEST");
  EXPECT_EQ(r.integer(), 2);
  EXPECT_EQ(r.integer(), 4);
  EXPECT_EQ(testing::formatProblem([&] { r.integer(); }), "TEST: NUMBER TOO LARGE");
}

}  // namespace
}  // namespace tov2
