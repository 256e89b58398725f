/*
 * Drives decodeKey without a keyboard: StringSource stands in for the characters waiting behind
 * the first one, and results are compared with key texts built by ext and byte. Single inputs go
 * to decodeKey directly, while longer typed text goes through decodeAll, which keeps reading from
 * the same source, so a character that was put back turns up as part of the next key.
 */
#include "terminal/key_decoder.h"

#include <deque>

#include <gtest/gtest.h>

#define NCURSES_NOMACROS
#include <curses.h>

#include "terminal/keys.h"

namespace tov2 {
namespace {

// Characters that arrive after the first one, from a string.
class StringSource : public KeySource {
 public:
  explicit StringSource(const std::u32string& text) : rest_(text.begin(), text.end()) {}
  int next() override {
    // Stands for the escape delay running out, so a sequence cut short in the text looks like one
    // whose rest never arrived.
    if (rest_.empty()) return -1;
    int c = static_cast<int>(rest_.front());
    rest_.pop_front();
    return c;
  }
  void putBack(int ch) override { rest_.push_front(static_cast<char32_t>(ch)); }
  std::u32string rest() const { return {rest_.begin(), rest_.end()}; }

 private:
  std::deque<char32_t> rest_;
};

// The cases pass scan codes as plain numbers, so a wrong constant in keys.h can show up as a
// failure.
std::string ext(int scan) { return key::extended(scan); }
std::string byte(int b) { return std::string(1, static_cast<char>(b)); }

// Decodes typed text the way the terminal does: one key per read, until the
// input is used up.
std::vector<std::string> decodeAll(const std::u32string& text) {
  StringSource source(text);
  std::vector<std::string> keys;
  // decodeKey may take more characters from the source, so one pass can use up a whole sequence.
  // An input that is no key still adds an "" entry.
  for (int c = source.next(); c >= 0; c = source.next()) {
    keys.push_back(decodeKey({false, static_cast<uint32_t>(c)}, source));
  }
  return keys;
}

TEST(KeyDecoder, CursesFunctionKeys) {
  // Enter and Backspace give one byte instead of an extended text. The last row holds codes
  // without a scan code in the decoder's table, which give "".
  const std::pair<int, std::string> cases[] = {
      {KEY_UP, ext(72)},    {KEY_DOWN, ext(80)},   {KEY_LEFT, ext(75)},   {KEY_RIGHT, ext(77)},
      {KEY_HOME, ext(71)},  {KEY_END, ext(79)},    {KEY_PPAGE, ext(73)},  {KEY_NPAGE, ext(81)},
      {KEY_IC, ext(82)},    {KEY_DC, ext(83)},     {KEY_F(1), ext(59)},   {KEY_F(5), ext(63)},
      {KEY_F(10), ext(68)}, {KEY_F(11), ext(133)}, {KEY_F(12), ext(134)}, {KEY_A1, ext(71)},
      {KEY_C3, ext(81)},    {KEY_BTAB, ext(15)},   {KEY_ENTER, byte(13)}, {KEY_BACKSPACE, byte(8)},
      {KEY_F(20), ""},      {KEY_MOUSE, ""},       {KEY_B2, ""},
  };
  for (const auto& [code, expected] : cases) {
    SCOPED_TRACE(code);
    StringSource none(U"");
    EXPECT_EQ(decodeKey({true, static_cast<uint32_t>(code)}, none), expected);
  }
}

TEST(KeyDecoder, Characters) {
  // Expected bytes are those of the screen's set, not the code points: U+00BD is byte 0xAB.
  // Control codes such as 17 pass through unchanged, while 127 and 8 both become backspace.
  const std::pair<char32_t, std::string> cases[] = {
      {U'a', "a"},
      {U' ', " "},
      {U'~', "~"},
      {U'\r', byte(13)},
      {U'\n', byte(13)},
      {127, byte(8)},
      {8, byte(8)},
      {17, byte(17)},
      {18, byte(18)},
      {19, byte(19)},
      {9, byte(9)},
      {0, ""},
      {U'\u00E9', byte(0x82)},
      {U'\u00BD', byte(0xAB)},
      {U'\u2554', byte(0xC9)},
      {U'\u20AC', ""},
      {0x85, ""},
      {U'\U0001F600', ""},
  };
  for (const auto& [code, expected] : cases) {
    SCOPED_TRACE(static_cast<unsigned>(code));
    StringSource none(U"");
    EXPECT_EQ(decodeKey({false, static_cast<uint32_t>(code)}, none), expected);
  }
}

TEST(KeyDecoder, EscapeSequences) {
  // The modifier rows cover both ways of dropping it: "[1;5A" loses its "1" too and becomes "[A",
  // while "[5;3~" keeps its number and becomes "[5~".
  const std::pair<std::u32string, std::string> cases[] = {
      {U"\x1b[A", ext(72)},    {U"\x1b[B", ext(80)},    {U"\x1b[C", ext(77)},
      {U"\x1b[D", ext(75)},    {U"\x1bOA", ext(72)},    {U"\x1bOD", ext(75)},
      {U"\x1b[H", ext(71)},    {U"\x1b[F", ext(79)},    {U"\x1bOH", ext(71)},
      {U"\x1b[1~", ext(71)},   {U"\x1b[4~", ext(79)},   {U"\x1b[2~", ext(82)},
      {U"\x1b[3~", ext(83)},   {U"\x1b[5~", ext(73)},   {U"\x1b[6~", ext(81)},
      {U"\x1bOP", ext(59)},    {U"\x1bOS", ext(62)},    {U"\x1b[11~", ext(59)},
      {U"\x1b[15~", ext(63)},  {U"\x1b[17~", ext(64)},  {U"\x1b[21~", ext(68)},
      {U"\x1b[23~", ext(133)}, {U"\x1b[24~", ext(134)}, {U"\x1b[[A", ext(59)},
      {U"\x1b[[E", ext(63)},   {U"\x1b[1;5A", ext(72)}, {U"\x1b[1;2P", ext(59)},
      {U"\x1b[5;3~", ext(73)}, {U"\x1b[Z", ext(15)},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(std::string(text.begin() + 1, text.end()));
    auto keys = decodeAll(text);
    // Exactly one key shows that the whole sequence was consumed; leftover characters would have
    // been decoded as further keys.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], expected);
  }
}

TEST(KeyDecoder, UnknownOrBrokenSequencesAreNoKey) {
  // The first two are complete but not in the table, the next four end too early, and the last is
  // given up on once "[" and 15 digits are held.
  const std::u32string cases[] = {
      U"\x1b[99~",
      U"\x1b[M",
      U"\x1b[",
      U"\x1b[12",
      U"\x1bO",
      U"\x1b[1;5",
      U"\x1b[123456789012345678901234~",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(std::string(text.begin() + 1, text.end()));
    // The escape is passed as code 27 and the source holds only what follows. The overlong case
    // leaves digits unread, which decodeAll would report as further keys.
    StringSource source(text.substr(1));
    EXPECT_EQ(decodeKey({false, 27}, source), "");
  }
}

TEST(KeyDecoder, EscapeAloneIsTheEscKeyAndKeepsWhatFollows) {
  // In the third case the second escape is put back and then starts a sequence of its own, giving
  // Esc and then the up key.
  const std::pair<std::u32string, std::vector<std::string>> cases[] = {
      {U"\x1b", {byte(27)}},
      {U"\x1bx", {byte(27), "x"}},
      {U"\x1b\x1b[A", {byte(27), ext(72)}},
      {U"\x1b\r", {byte(27), byte(13)}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(std::string(text.begin() + 1, text.end()));
    EXPECT_EQ(decodeAll(text), expected);
  }
}

TEST(KeyDecoder, FastTypingDecodesEveryKeyInOrder) {
  // No separators are needed: "B" ends its sequence, so the "q" behind it is a key of its own, and
  // the space after the last escape is put back and read next.
  std::vector<std::string> expected = {"4", byte(13), ext(80), "q", ext(68), byte(27), " "};
  EXPECT_EQ(decodeAll(U"4\r\x1b[Bq\x1b[21~\x1b "), expected);
}

}  // namespace
}  // namespace tov2
