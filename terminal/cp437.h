// Code page 437, the character set of the screen grid: each byte's Unicode
// code point for drawing, and the way back for characters the user types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tov2::cp437 {

// The code point of a byte. Bytes 1-31 and 127 are the glyphs the text screen
// shows for them; byte 0 is U+0000, which a terminal draws as a blank.
char32_t toUnicode(uint8_t byte);

// The byte's code point as UTF-8 (byte 0 gives a blank).
std::string toUtf8(uint8_t byte);

// The byte that shows a code point; none for a code point outside the set.
std::optional<uint8_t> fromUnicode(char32_t code);

// A plain ASCII stand-in for a byte, for terminals that cannot show Unicode:
// lines and corners become - | +, shades and blocks #, other symbols ?.
char asciiLookalike(uint8_t byte);

}  // namespace tov2::cp437
