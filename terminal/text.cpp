/*
 * Plain functions from strings to strings or small answers, with no shared state. Letters are
 * tested by explicit byte ranges, so the locale has no say and code page bytes above 127 pass
 * through.
 */
#include "terminal/text.h"

namespace tov2 {

std::string upperCase(std::string text) {
  for (char& c : text) {
    // Lower case lies 32 above upper case: 'k' is 107 and becomes 75, 'K'.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}

std::string trimmed(const std::string& text) {
  auto b = text.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = text.find_last_not_of(" \t\r");
  return text.substr(b, e - b + 1);
}

std::string padded(std::string text, int width) {
  // A negative width is taken as 0 before the cast, which would otherwise turn it into a huge
  // size.
  text.resize(width > 0 ? static_cast<size_t>(width) : 0, ' ');
  return text;
}

std::string fileNameWords(const std::string& text, size_t longest) {
  std::string words;
  for (char c : text) {
    const bool letterOrDigit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (letterOrDigit) {
      if (words.size() == longest) break;
      words += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    } else if (!words.empty() && words.back() != '-') {
      words += '-';
    }
  }
  while (!words.empty() && words.back() == '-') words.pop_back();
  return words;
}

bool isLetter(const std::string& key, char letter) {
  // The letter must be given in upper case, since 32 is added for the other form.
  return key.size() == 1 && (key[0] == letter || key[0] == letter + 32);
}

YesNo yesNoAnswer(const std::string& answer) {
  if (answer.empty()) return YesNo::kNeither;
  const std::string first = answer.substr(0, 1);
  if (isLetter(first, 'Y')) return YesNo::kYes;
  if (isLetter(first, 'N')) return YesNo::kNo;
  return YesNo::kNeither;
}

}  // namespace tov2
