#include "common/printer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace tov2 {

const char* describe(PrinterErrorKind kind) {
  switch (kind) {
    case PrinterErrorKind::kTimeOut: return "printer time-out";
    case PrinterErrorKind::kFault: return "printer fault";
    case PrinterErrorKind::kOutOfPaper: return "printer out of paper";
  }
  return "printer error";
}

PrinterError::PrinterError(PrinterErrorKind kind) : std::runtime_error(describe(kind)), kind_(kind) {}

void Printer::print(const std::string& text) {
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
  if (column_ > n) lineEnd();
  if (column_ < n) print(std::string(static_cast<size_t>(n - column_), ' '));
}

void FilePrinterPort::send(const std::string& bytes) {
  if (bytes.empty()) return;
  std::FILE* f = std::fopen(path_.c_str(), "ab");
  if (!f) throw PrinterError(PrinterErrorKind::kTimeOut);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fclose(f) == 0 && ok;
  if (!ok) throw PrinterError(errno == ENOSPC ? PrinterErrorKind::kOutOfPaper
                                              : PrinterErrorKind::kFault);
}

struct CommandPrinterPort::Pipe {
  std::FILE* f = nullptr;
};

CommandPrinterPort::CommandPrinterPort(std::string command) : command_(std::move(command)) {}

CommandPrinterPort::~CommandPrinterPort() { close(); }

void CommandPrinterPort::close() {
  if (pipe_ && pipe_->f) ::pclose(pipe_->f);
  pipe_.reset();
}

void CommandPrinterPort::send(const std::string& bytes) {
  if (bytes.empty()) return;
  if (!pipe_) {
    // The command is the user's own printer setting, run as they wrote it.
    std::signal(SIGPIPE, SIG_IGN);
    std::FILE* f = ::popen(command_.c_str(), "w");
    if (!f) throw PrinterError(PrinterErrorKind::kTimeOut);
    pipe_ = std::make_unique<Pipe>();
    pipe_->f = f;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), pipe_->f) == bytes.size();
  ok = std::fflush(pipe_->f) == 0 && ok;
  if (!ok) {
    close();
    throw PrinterError(PrinterErrorKind::kFault);
  }
  if (bytes.find('\f') != std::string::npos) close();
}

void TestPrinterPort::send(const std::string& bytes) {
  if (failing_) {
    if (failAfter_ > 0) {
      --failAfter_;
    } else {
      throw PrinterError(failure_);
    }
  }
  output_ += bytes;
}

}  // namespace tov2
