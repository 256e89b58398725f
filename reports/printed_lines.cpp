/*
 * Keeps the bytes and a 1-based column in step, so a column move becomes blanks or a new line in
 * memory.
 */
#include "reports/printed_lines.h"

#include "common/print_mask.h"

namespace tov2::reports {

PrintedLines& PrintedLines::text(const std::string& t) {
  bytes_ += t;
  column_ += static_cast<int>(t.size());
  return *this;
}

PrintedLines& PrintedLines::at(int column) {
  // From column 10, at(5) ends the line and then adds 4 blanks.
  if (column_ > column) lineEnd();
  if (column_ < column) text(std::string(static_cast<size_t>(column - column_), ' '));
  return *this;
}

PrintedLines& PrintedLines::lineEnd() {
  bytes_ += "\r\n";
  column_ = 1;
  return *this;
}

PrintedLines& PrintedLines::masked(std::string_view mask, float value) {
  return text(maskedNumber(mask, value));
}

void printLines(PrintJob& job, const PrintedLines& lines) {
  const std::string& b = lines.bytes();
  size_t from = 0;
  for (size_t end = b.find("\r\n"); end != std::string::npos; end = b.find("\r\n", from)) {
    job.text(b.substr(from, end - from)).lineEnd();
    from = end + 2;
  }
  // Text after the last CR LF goes out without a line end, so the job's line stays open.
  if (from < b.size()) job.text(b.substr(from));
}

}  // namespace tov2::reports
