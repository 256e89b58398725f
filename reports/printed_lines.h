// Lines of printer text built in memory, for a table that is both printed and
// written to a file: text, "at column n" moves as the printer makes them
// (past the column, a new line first) and CR LF line ends.
#pragma once

#include <string>
#include <string_view>

#include "common/print_job.h"

namespace tov2::reports {

class PrintedLines {
 public:
  PrintedLines& text(const std::string& t);
  PrintedLines& at(int column);
  PrintedLines& lineEnd();
  PrintedLines& line(const std::string& t) { return text(t).lineEnd(); }
  PrintedLines& masked(std::string_view mask, float value);

  // Everything so far, each line ended by CR LF.
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int column_ = 1;
};

// Prints the lines one by one, so the printer keeps its columns.
void printLines(PrintJob& job, const PrintedLines& lines);

}  // namespace tov2::reports
