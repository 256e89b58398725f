/*
 * Checks the conversions in two ways: one test walks all 256 bytes to see that both directions
 * agree, and the others compare chosen inputs with literal values, which can catch a wrong table
 * entry that still round-trips.
 */
#include "terminal/cp437.h"

#include <set>

#include <gtest/gtest.h>

namespace tov2::cp437 {
namespace {

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    auto byte = static_cast<uint8_t>(b);
    char32_t code = toUnicode(byte);
    EXPECT_TRUE(seen.insert(code).second) << "code point used twice";
    auto back = fromUnicode(code);
    // Stops here when there is no byte, since the next line dereferences the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, byte);
  }
}

TEST(Cp437, FixedPoints) {
  struct Case {
    uint8_t byte;
    char32_t code;
    const char* utf8;
  };
  // Several rows sit on the edges of the lookup: 0x1F ends the low table, 0x80 and 0xFF bound the
  // high one. Byte 0 differs by function, U+0000 as a code point but a blank as UTF-8.
  const Case cases[] = {
      {0x00, 0x0000, " "},      {0x01, 0x263A, "\u263A"}, {0x07, 0x2022, "\u2022"},
      {0x0D, 0x266A, "\u266A"}, {0x18, 0x2191, "\u2191"}, {0x19, 0x2193, "\u2193"},
      {0x1F, 0x25BC, "\u25BC"}, {'A', 'A', "A"},          {0x7E, '~', "~"},
      {0x7F, 0x2302, "\u2302"}, {0x80, 0x00C7, "\u00C7"}, {0x9E, 0x20A7, "\u20A7"},
      {0xB0, 0x2591, "\u2591"}, {0xBA, 0x2551, "\u2551"}, {0xBB, 0x2557, "\u2557"},
      {0xBC, 0x255D, "\u255D"}, {0xC4, 0x2500, "\u2500"}, {0xC8, 0x255A, "\u255A"},
      {0xC9, 0x2554, "\u2554"}, {0xCD, 0x2550, "\u2550"}, {0xDB, 0x2588, "\u2588"},
      {0xE1, 0x00DF, "\u00DF"}, {0xE6, 0x00B5, "\u00B5"}, {0xFD, 0x00B2, "\u00B2"},
      {0xFF, 0x00A0, "\u00A0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(toUnicode(c.byte), c.code);
    EXPECT_EQ(toUtf8(c.byte), c.utf8);
  }
}

TEST(Cp437, CodePointsOutsideTheSetHaveNoByte) {
  // U+00C0 and U+00FE would fit in a byte, yet must not be passed through as one.
  for (char32_t code : {U'\u20AC', U'\u00C0', U'\u2603', U'\U0001F600', U'\u00FE'}) {
    SCOPED_TRACE(static_cast<unsigned>(code));
    EXPECT_FALSE(fromUnicode(code).has_value());
  }
}

TEST(Cp437, AsciiLookalikesKeepBoxesReadable) {
  const std::pair<uint8_t, char> cases[] = {
      {'x', 'x'},  {0xC9, '+'}, {0xBB, '+'}, {0xCD, '-'}, {0xC4, '-'}, {0xBA, '|'}, {0xB3, '|'},
      {0xB0, '#'}, {0xDB, '#'}, {24, '^'},   {25, 'v'},   {0, ' '},    {0xE0, '?'},
  };
  for (auto [byte, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(byte));
    EXPECT_EQ(asciiLookalike(byte), expected);
  }
}

}  // namespace
}  // namespace tov2::cp437
