/*
 * Turns values into separated items and back. The writer only appends to one buffer, so calls
 * chain in the order the items are to be read. The reader keeps a single position that text()
 * moves past an item and its separator. number() goes through text() and integer() through
 * number(), so a failed conversion has already used up its item.
 */
#include "formats/items.h"

#include <cmath>
#include <utility>

#include "formats/format_error.h"
#include "formats/numbers.h"

namespace tov2 {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The whole of `s` must be one decimal number within single precision.
bool parseDecimal(std::string_view s, float& out) {
  // scanDecimal returns how many characters it took, so "12X" gives 2 of 3 and fails; "1E+99" is
  // taken whole but becomes infinity.
  return !s.empty() && scanDecimal(s, out) == s.size() && std::isfinite(out);
}

}  // namespace

bool ItemWriter::readsBackAsItself(std::string_view text) {
  if (!text.empty() && (text.front() == ' ' || text.front() == '"')) return false;
  for (char c : text) {
    if (c == ',' || isLineEnd(c)) return false;
  }
  return true;
}

ItemWriter& ItemWriter::text(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    if (isLineEnd(c)) c = ' ';
  }
  // Checked after the line ends became blanks: a text that began with a line end now begins with a
  // blank and needs quotes.
  if (!readsBackAsItself(clean)) return quoted(clean);
  bytes_ += clean;
  bytes_ += "\r\n";
  return *this;
}

ItemWriter& ItemWriter::quoted(std::string_view text) {
  bytes_ += '"';
  for (char c : text) {
    if (c == '"') bytes_ += '"';
    bytes_ += isLineEnd(c) ? ' ' : c;
  }
  bytes_ += "\"\r\n";
  return *this;
}

ItemWriter& ItemWriter::number(float value) {
  bytes_ += plainNumber(value);
  bytes_ += "\r\n";
  return *this;
}

ItemReader::ItemReader(std::string bytes, std::string file)
    : bytes_(std::move(bytes)), file_(std::move(file)) {}

void ItemReader::fail(const std::string& problem) const { throw FormatError(file_, problem); }

bool ItemReader::atEnd() const {
  for (size_t i = at_; i < bytes_.size(); ++i) {
    if (bytes_[i] != ' ' && !isLineEnd(bytes_[i])) return false;
  }
  return true;
}

std::string ItemReader::text() {
  const size_t n = bytes_.size();
  while (at_ < n && bytes_[at_] == ' ') ++at_;
  // Only the end of the bytes counts as missing; a bare line end gives an empty item.
  if (at_ >= n) fail("MISSING ITEM");
  std::string item;
  if (bytes_[at_] == '"') {
    ++at_;
    while (at_ < n && !isLineEnd(bytes_[at_])) {
      char c = bytes_[at_++];
      if (c != '"') {
        item += c;
      } else if (at_ < n && bytes_[at_] == '"') {
        item += '"';
        ++at_;
      } else {
        // Closed: whatever follows up to the end of the item is dropped.
        while (at_ < n && bytes_[at_] != ',' && !isLineEnd(bytes_[at_])) ++at_;
        break;
      }
    }
  } else {
    while (at_ < n && bytes_[at_] != ',' && !isLineEnd(bytes_[at_])) item += bytes_[at_++];
  }
  if (at_ < n) {
    // Just one separator is used up, so "A,,B" yields an empty item between A and B.
    if (bytes_[at_] == ',' || bytes_[at_] == '\n') {
      ++at_;
    } else {  // CR, with its LF when one follows
      ++at_;
      if (at_ < n && bytes_[at_] == '\n') ++at_;
    }
  }
  return item;
}

float ItemReader::number() {
  std::string item = text();
  std::string_view s(item);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);  // inside quotes
  if (s.empty()) fail("NUMBER MISSING");
  float value = 0.0f;
  if (!parseDecimal(s, value)) fail("NOT A NUMBER");
  return value;
}

int16_t ItemReader::integer() {
  float value = roundHalfEven(number());
  // Tested after rounding: 32767.5 becomes 32768 and fails, while -32768.5 becomes -32768 and
  // passes.
  if (value < -32768.0f || value > 32767.0f) fail("NUMBER TOO LARGE");
  return static_cast<int16_t>(value);
}

}  // namespace tov2
