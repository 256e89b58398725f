// Turns what the curses keyboard delivers into the DOS key texts of keys.h:
// a function key code, or a character, which may be the start of an escape
// sequence that curses did not recognise itself. No terminal is involved, so
// tests feed the input directly.
#pragma once

#include <cstdint>
#include <string>

namespace tov2 {

// The characters that follow the first one. next() gives the next character
// waiting (waiting at most the escape delay), or -1 when none comes in time
// or what comes is a function key (which is then left for the next read).
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual int next() = 0;
  // Puts a character taken by next() back in front of the input.
  virtual void putBack(int ch) = 0;
};

// One read of the keyboard: a curses function key code (KEY_UP, KEY_F(1) ...)
// or a character code point.
struct KeyInput {
  bool functionKey = false;
  uint32_t code = 0;
};

// The DOS key text of an input: one byte, or byte 0 and a scan code; "" for
// input that is no key of the system (unknown sequences, characters outside
// the screen's character set, a lone NUL). An escape starts a sequence only
// when "[" or "O" follows at once; otherwise it is the Esc key and what came
// after it stays in the source.
std::string decodeKey(KeyInput input, KeySource& more);

}  // namespace tov2
