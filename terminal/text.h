// Text tests and forms shared by the screens and the file formats: the
// upper-case conversion, blank padding, letter keys and the answers that
// are taken by their first character.
#pragma once

#include <string>

namespace tov2 {

// Letters a-z become A-Z; every other byte is left as it is.
std::string upperCase(std::string text);

// The text without the blanks, tabs and carriage returns at either end.
std::string trimmed(const std::string& text);

// The text cut or padded with blanks to exactly `width` characters.
std::string padded(std::string text, int width);

// The letters and digits of the text in upper case, every other run of
// characters one "-", none at either end, at most `longest` characters: a
// part of a file name that is safe anywhere ("Jane O'Doe" gives JANE-O-DOE).
std::string fileNameWords(const std::string& text, size_t longest);

// True when the key is this letter in upper or lower case (extended keys never
// match).
bool isLetter(const std::string& key, char letter);

// A typed answer to a Y/N question, by its first character (upper or lower
// case): "yes please" is yes, "" and "x" are neither.
enum class YesNo { kYes, kNo, kNeither };
YesNo yesNoAnswer(const std::string& answer);

}  // namespace tov2
