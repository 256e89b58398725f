/*
 * Builds CSV text byte by byte; whether a field needs enclosing quotes is known only after its
 * last byte, so they are added at the end.
 */
#include "formats/csv_writer.h"

#include "terminal/cp437.h"

namespace tov2 {

std::string csvField(const std::string& text) {
  std::string utf8;
  bool quoted = false;
  for (char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') quoted = true;
    if (c == '"') utf8 += '"';
    // Where char is signed, bytes from 128 up are negative and would pass for ASCII without this
    // cast.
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
