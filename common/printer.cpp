/*
 * Lays text out on lines of 80 columns and delivers the bytes through a port. Printer counts
 * columns and breaks lines; the file port writes at each send, the command port gathers a job
 * until endJob, and the test port keeps the bytes in memory. Failures travel up as PrinterError,
 * and the column changes only after a send has succeeded.
 */
#include "common/printer.h"

#include <cerrno>
#include <cstdio>

#include "common/shell_command.h"

namespace tov2 {

const char* describe(PrinterErrorKind kind) {
  switch (kind) {
    case PrinterErrorKind::kTimeOut: return "printer time-out";
    case PrinterErrorKind::kFault: return "printer fault";
    case PrinterErrorKind::kOutOfPaper: return "printer out of paper";
  }
  return "printer error";
}

PrinterError::PrinterError(PrinterErrorKind kind, std::string detail)
    : std::runtime_error(describe(kind)), kind_(kind), detail_(std::move(detail)) {}

// column_ may stand at 81 after a full line: 80 characters from column 1 pass the first test, and
// the break comes only with the next character. Each byte counts as one column, so line ends
// belong in lineEnd.
void Printer::print(const std::string& text) {
  // Most texts end within the line: sent as they are.
  if (column_ + static_cast<int>(text.size()) <= kWidth + 1) {
    send(text);
    column_ += static_cast<int>(text.size());
    return;
  }
  std::string out;
  int column = column_;
  for (char c : text) {
    if (column > kWidth) {
      out += "\r\n";
      column = 1;
    }
    out += c;
    ++column;
  }
  send(out);
  column_ = column;
}

void Printer::lineEnd() {
  send("\r\n");
  column_ = 1;
}

void Printer::formFeed() {
  send("\f");
  column_ = 1;
}

void Printer::tab(int n) {
  if (n < 1) n = 1;
  if (n > kWidth) n = kWidth;
  // lineEnd sets column_ back to 1, so the padding below starts from there: tab(5) at column 11
  // gives a new line and four blanks.
  if (column_ > n) lineEnd();
  if (column_ < n) print(std::string(static_cast<size_t>(n - column_), ' '));
}

void FilePrinterPort::send(const std::string& bytes) {
  if (bytes.empty()) return;
  std::FILE* f = std::fopen(path_.c_str(), "ab");
  if (!f) throw PrinterError(PrinterErrorKind::kTimeOut);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that the file is closed even after a short write; buffered bytes may
  // also fail only here.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) throw PrinterError(errno == ENOSPC ? PrinterErrorKind::kOutOfPaper
                                              : PrinterErrorKind::kFault);
}

CommandPrinterPort::CommandPrinterPort(std::string command, std::chrono::milliseconds timeOut)
    : command_(std::move(command)), timeOut_(timeOut) {}

CommandPrinterPort::~CommandPrinterPort() {
  // An exception leaving a destructor would end the program, so a failure of the last job is
  // dropped here.
  try {
    endJob();
  } catch (const PrinterError&) {
  }
}

void CommandPrinterPort::send(const std::string& bytes) { job_ += bytes; }

void CommandPrinterPort::endJob() {
  if (job_.empty()) return;
  const ShellCommandResult result = runShellCommand(command_, job_, timeOut_);
  if (result.outcome == ShellCommandResult::Outcome::kTimedOut) {
    throw PrinterError(PrinterErrorKind::kTimeOut, result.firstErrorLine);
  }
  if (!result.succeeded()) {
    std::string detail = result.firstErrorLine;
    if (detail.empty()) detail = "printer command ended with status " + std::to_string(result.exitStatus);
    throw PrinterError(PrinterErrorKind::kFault, detail);
  }
  // Reached only on success: a failed job stays in job_, and the next endJob sends it again with
  // whatever was added since.
  job_.clear();
}

void TestPrinterPort::send(const std::string& bytes) {
  if (failing_) {
    if (failAfter_ > 0) {
      // An empty send, as from Printer::check, uses up one of the counted successes too.
      --failAfter_;
    } else {
      throw PrinterError(failure_);
    }
  }
  output_ += bytes;
}

}  // namespace tov2
