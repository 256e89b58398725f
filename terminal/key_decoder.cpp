#include "terminal/key_decoder.h"

#include <string_view>

#define NCURSES_NOMACROS
#include <curses.h>

#include "terminal/cp437.h"
#include "terminal/keys.h"

namespace tov2 {
namespace {

constexpr int kScanShiftTab = 15;
constexpr int kScanF11 = 133;
constexpr int kScanF12 = 134;

struct FunctionKey {
  int curses;
  int scan;
};

// Curses function keys and their scan codes. The keypad corners (A1 ...) are
// the keys of the numeric pad with Num Lock off.
const FunctionKey kFunctionKeys[] = {
    {KEY_UP, key::kScanUp},        {KEY_DOWN, key::kScanDown},      {KEY_LEFT, key::kScanLeft},
    {KEY_RIGHT, key::kScanRight},  {KEY_HOME, key::kScanHome},      {KEY_END, key::kScanEnd},
    {KEY_PPAGE, key::kScanPageUp}, {KEY_NPAGE, key::kScanPageDown}, {KEY_IC, key::kScanInsert},
    {KEY_DC, key::kScanDelete},    {KEY_A1, key::kScanHome},        {KEY_A3, key::kScanPageUp},
    {KEY_C1, key::kScanEnd},       {KEY_C3, key::kScanPageDown},    {KEY_BTAB, kScanShiftTab},
    {KEY_F(1), key::kScanF1},      {KEY_F(2), key::kScanF1 + 1},    {KEY_F(3), key::kScanF1 + 2},
    {KEY_F(4), key::kScanF1 + 3},  {KEY_F(5), key::kScanF1 + 4},    {KEY_F(6), key::kScanF1 + 5},
    {KEY_F(7), key::kScanF1 + 6},  {KEY_F(8), key::kScanF1 + 7},    {KEY_F(9), key::kScanF1 + 8},
    {KEY_F(10), key::kScanF10},    {KEY_F(11), kScanF11},           {KEY_F(12), kScanF12},
};

struct Sequence {
  std::string_view text;  // what follows the escape, modifiers removed
  int scan;
};

// Escape sequences of the common terminals (xterm and its kin, the Linux
// console, rxvt) for the keys above, for when curses passes them through.
const Sequence kSequences[] = {
    {"[A", key::kScanUp},
    {"[B", key::kScanDown},
    {"[C", key::kScanRight},
    {"[D", key::kScanLeft},
    {"OA", key::kScanUp},
    {"OB", key::kScanDown},
    {"OC", key::kScanRight},
    {"OD", key::kScanLeft},
    {"[H", key::kScanHome},
    {"[F", key::kScanEnd},
    {"OH", key::kScanHome},
    {"OF", key::kScanEnd},
    {"[1~", key::kScanHome},
    {"[7~", key::kScanHome},
    {"[4~", key::kScanEnd},
    {"[8~", key::kScanEnd},
    {"[2~", key::kScanInsert},
    {"[3~", key::kScanDelete},
    {"[5~", key::kScanPageUp},
    {"[6~", key::kScanPageDown},
    {"OP", key::kScanF1},
    {"OQ", key::kScanF1 + 1},
    {"OR", key::kScanF1 + 2},
    {"OS", key::kScanF1 + 3},
    {"[11~", key::kScanF1},
    {"[12~", key::kScanF1 + 1},
    {"[13~", key::kScanF1 + 2},
    {"[14~", key::kScanF1 + 3},
    {"[15~", key::kScanF1 + 4},
    {"[17~", key::kScanF1 + 5},
    {"[18~", key::kScanF1 + 6},
    {"[19~", key::kScanF1 + 7},
    {"[20~", key::kScanF1 + 8},
    {"[21~", key::kScanF10},
    {"[23~", kScanF11},
    {"[24~", kScanF12},
    {"[[A", key::kScanF1},
    {"[[B", key::kScanF1 + 1},
    {"[[C", key::kScanF1 + 2},
    {"[[D", key::kScanF1 + 3},
    {"[[E", key::kScanF1 + 4},
    {"[Z", kScanShiftTab},
    {"[P", key::kScanF1},
    {"[Q", key::kScanF1 + 1},
    {"[R", key::kScanF1 + 2},
    {"[S", key::kScanF1 + 3},
    {"[E", 0},  // keypad centre: no key
};

// Longest sequence read before giving up on it.
constexpr size_t kMaxSequence = 16;

std::string fromFunctionKey(uint32_t code) {
  if (code == static_cast<uint32_t>(KEY_ENTER)) return key::kEnter;
  if (code == static_cast<uint32_t>(KEY_BACKSPACE)) return std::string(1, key::kBackspace);
  for (const FunctionKey& f : kFunctionKeys) {
    if (static_cast<uint32_t>(f.curses) == code) return key::extended(f.scan);
  }
  return "";
}

// A sequence with modifiers ("[1;5A", "[5;2~") names the same key as without
// them ("[A", "[5~"); the modifier is dropped.
std::string withoutModifier(const std::string& seq) {
  auto semi = seq.find(';');
  if (semi == std::string::npos) return seq;
  std::string head = seq.substr(0, semi);
  char final = seq.back();
  if (head == "[1" && final != '~') return "[" + std::string(1, final);
  return head + final;
}

// After an escape: the Esc key alone, or the key of the sequence that follows.
std::string fromEscape(KeySource& more) {
  int c = more.next();
  if (c != '[' && c != 'O') {
    if (c >= 0) more.putBack(c);
    return std::string(1, key::kEscape);
  }
  std::string seq(1, static_cast<char>(c));
  // Parameters are digits and ';'; a byte from '@' to '~' ends the sequence
  // (a second '[' right after the first is the Linux console's F1-F5 form).
  for (;;) {
    c = more.next();
    if (c < 0 || c > 127 || seq.size() >= kMaxSequence) return "";
    seq += static_cast<char>(c);
    if (seq == "[[") continue;
    if (c >= '@' && c <= '~') break;
    if (!((c >= '0' && c <= '9') || c == ';')) return "";
  }
  seq = withoutModifier(seq);
  for (const Sequence& s : kSequences) {
    if (s.text == seq) return s.scan ? key::extended(s.scan) : "";
  }
  return "";
}

}  // namespace

std::string decodeKey(KeyInput input, KeySource& more) {
  if (input.functionKey) return fromFunctionKey(input.code);
  uint32_t c = input.code;
  if (c == '\r' || c == '\n') return key::kEnter;
  if (c == 127 || c == 8) return std::string(1, key::kBackspace);
  if (c == 27) return fromEscape(more);
  if (c == 0) return "";
  if (c < 32) return std::string(1, static_cast<char>(c));
  if (c >= 0x80 && c < 0xA0) return "";  // C1 controls
  auto byte = cp437::fromUnicode(static_cast<char32_t>(c));
  if (!byte) return "";
  return std::string(1, static_cast<char>(*byte));
}

}  // namespace tov2
