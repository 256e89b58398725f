#include "formats/csv_writer.h"

#include "formats/numbers.h"
#include "terminal/cp437.h"

namespace tov2 {
namespace {

// A spreadsheet takes a field that begins with one of these for a formula
// (or for the start of one). A number ("-2.5") is a number all the same.
bool readAsFormula(const std::string& text) {
  if (text.empty()) return false;
  const char first = text[0];
  if (first != '=' && first != '+' && first != '-' && first != '@' && first != '\t' &&
      first != '\r') {
    return false;
  }
  float value = 0;
  return scanDecimal(text, value) != text.size();
}

}  // namespace

std::string csvField(const std::string& text) {
  std::string utf8;
  // The apostrophe makes the spreadsheet show the field as the text it is;
  // a file read by any other program holds it as the field's first byte.
  const bool guarded = readAsFormula(text);
  bool quoted = guarded;
  if (guarded) utf8 += '\'';
  for (char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') quoted = true;
    if (c == '"') utf8 += '"';
    const auto b = static_cast<unsigned char>(c);
    if (b < 128) {
      utf8 += c;
    } else {
      utf8 += cp437::toUtf8(b);
    }
  }
  return quoted ? "\"" + utf8 + "\"" : utf8;
}

std::string csvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += csvField(fields[i]);
  }
  return record + "\r\n";
}

}  // namespace tov2
