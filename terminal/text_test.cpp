/*
 * Pins down the text helpers at their edges: bytes just outside a-z, widths on both sides of the
 * text's length, and keys that are not one plain letter.
 */
#include "terminal/text.h"

#include <gtest/gtest.h>

#include "terminal/keys.h"

namespace tov2 {
namespace {

TEST(Text, UpperCaseConversionTouchesOnlyLettersAToZ) {
  EXPECT_EQ(upperCase("vitamin k-2, 12 mg."), "VITAMIN K-2, 12 MG.");
  // The backquote and the brace are the direct neighbours of a and z, so a range one too wide
  // fails here.
  EXPECT_EQ(upperCase("caf\x82 \x84{}`~"), "CAF\x82 \x84{}`~");
}

TEST(Text, PaddedCutsOrFillsToTheWidth) {
  EXPECT_EQ(padded("AB", 4), "AB  ");
  EXPECT_EQ(padded("ABCDEF", 4), "ABCD");
  EXPECT_EQ(padded("AB", 0), "");
}

TEST(Text, LettersAndFirstCharacterAnswers) {
  EXPECT_TRUE(isLetter("q", 'Q'));
  EXPECT_TRUE(isLetter("Q", 'Q'));
  EXPECT_FALSE(isLetter("QQ", 'Q'));
  // The length is given because the leading zero byte would otherwise end the string at once.
  EXPECT_FALSE(isLetter(std::string("\0\x10", 2), 'Q'));  // Alt-Q, an extended key
  const std::pair<const char*, YesNo> answers[] = {
      {"Y", YesNo::kYes},     {"yes", YesNo::kYes},  {"n", YesNo::kNo},
      {"No way", YesNo::kNo}, {"", YesNo::kNeither}, {" y", YesNo::kNeither},
      {"Q", YesNo::kNeither},
  };
  for (auto [typed, want] : answers) EXPECT_EQ(yesNoAnswer(typed), want) << '"' << typed << '"';
}

}  // namespace
}  // namespace tov2
