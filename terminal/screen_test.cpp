/*
 * Pins down the cursor and cell rules of Screen: wrapping, scrolling, absorbed line ends, colours,
 * clamping and the bell. Each case starts from a new Screen, blank with the cursor at row 1,
 * column 1, and reads the result back through text, cell and the cursor position.
 */
#include "terminal/screen.h"

#include <gtest/gtest.h>

namespace tov2 {
namespace {

TEST(Screen, TextWrapsFromColumn80ToTheNextRow) {
  Screen s;
  s.locate(3, 75);
  // A to F fill columns 75 to 80; G and H go to row 4 and leave the cursor in column 3.
  s.print("ABCDEFGH");
  EXPECT_EQ(s.text(3, 75, 6), "ABCDEF");
  EXPECT_EQ(s.text(4, 1, 2), "GH");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 3);
}

TEST(Screen, LineEndRightAfterAWrapIsAbsorbed) {
  Screen s;
  s.locate(2, 1);
  // The 80th x has already moved the cursor to row 3; if the line end counted as well, "next"
  // would land on row 4.
  s.printLine(std::string(80, 'x'));
  s.print("next");
  EXPECT_EQ(s.text(3, 1, 4), "next");
}

TEST(Screen, PrintingPastRow25ScrollsUp) {
  Screen s;
  s.locate(1, 1);
  s.print("top");
  s.locate(25, 1);
  // The line end on row 25 scrolls, so "bottom" rises to row 24 and "top" is lost.
  s.printLine("bottom");
  EXPECT_EQ(s.text(24, 1, 6), "bottom");
  EXPECT_EQ(s.text(1, 1, 3), "   ");
  EXPECT_EQ(s.row(), 25);
  // A character in column 80 of row 25 scrolls at once (why bars use 79 blanks).
  Screen t;
  t.locate(25, 1);
  t.print(std::string(79, 'b'));
  EXPECT_EQ(t.text(25, 1, 3), "bbb");
  t.print("c");
  EXPECT_EQ(t.text(24, 80, 1), "c");
  EXPECT_EQ(t.text(25, 1, 3), "   ");
}

TEST(Screen, PrintedRunKeepsItsColours) {
  Screen s;
  s.locate(5, 10);
  s.colour(14, 4);
  s.print("HI");
  s.colour(7, 0);
  s.print("!");
  EXPECT_EQ(s.cell(5, 10), (Cell{'H', 14, 4}));
  EXPECT_EQ(s.cell(5, 11), (Cell{'I', 14, 4}));
  EXPECT_EQ(s.cell(5, 12), (Cell{'!', 7, 0}));
}

TEST(Screen, ClearUsesTheCurrentColoursAndHomesTheCursor) {
  Screen s;
  s.colour(0, 11);
  s.clear();
  EXPECT_EQ(s.cell(25, 80), (Cell{' ', 0, 11}));
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, LocateIsClampedToTheScreen) {
  struct Case {
    int row, col, wantRow, wantCol;
  } cases[] = {{0, 0, 1, 1}, {26, 81, 25, 80}, {-5, 40, 1, 40}, {12, 100, 12, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    Screen s;
    s.locate(c.row, c.col);
    EXPECT_EQ(s.row(), c.wantRow);
    EXPECT_EQ(s.col(), c.wantCol);
  }
}

TEST(Screen, BellTakesNoCellAndBoxBytesAreKept) {
  Screen s;
  s.locate(1, 1);
  s.print("\a\xC9\xCD\xBB");
  EXPECT_EQ(s.bells(), 1u);
  EXPECT_EQ(s.text(1, 1, 3), "\xC9\xCD\xBB");
}

}  // namespace
}  // namespace tov2
