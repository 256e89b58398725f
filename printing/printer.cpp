#include "printing/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "printing/shell_command.h"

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

// column_ runs from 1 to kWidth + 1; the last value means a full line whose break waits for the
// next character. At column 79 with a width of 80, "ABC" goes out as AB, a line end and C, and
// leaves column 2.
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

void Printer::printLines(const std::string& text) {
  bool fits = column_ == 1 && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
  for (size_t at = 0; fits && at < text.size();) {
    const size_t end = text.find("\r\n", at);
    // The text is known to end in CR LF, so find() always has a hit.
    fits = end - at <= static_cast<size_t>(kWidth);
    at = end + 2;
  }
  if (fits) {
    send(text);
    column_ = 1;
    return;
  }
  // A line to be continued, or a text that does not end its line: sent in
  // one piece all the same, continued as print() continues a line.
  std::string out;
  int column = column_;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\r\n";
      ++i;
      column = 1;
      continue;
    }
    if (column > kWidth) {
      out += "\r\n";
      column = 1;
    }
    out += text[i];
    ++column;
  }
  send(out);
  column_ = column;
}

namespace {
const std::string kLineEnd = "\r\n";
const std::string kFormFeed = "\f";
}  // namespace

void Printer::lineEnd() {
  send(kLineEnd);
  column_ = 1;
}

void Printer::formFeed() {
  send(kFormFeed);
  column_ = 1;
}

void Printer::tab(int n) {
  if (n < 1) n = 1;
  if (n > kWidth) n = kWidth;
  // If the blanks fail after this line end went through, the retry finds column 1 and sends the
  // blanks alone.
  if (column_ > n) lineEnd();
  if (column_ < n) {
    blanks_.assign(static_cast<size_t>(n - column_), ' ');  // reused: no allocation per move
    print(blanks_);
  }
}

FilePrinterPort::~FilePrinterPort() {
  try {
    endJob();
  } catch (const PrinterError&) {
  }
  close();
}

void FilePrinterPort::send(const std::string& bytes) {
  if (bytes.empty()) {
    // Nothing to print: the printer's check, whether the file can be opened.
    if (fd_ < 0) open();
    return;
  }
  const size_t before = pending_.size();
  pending_ += bytes;
  if (pending_.size() < kFlushAt) return;
  try {
    flush();
  } catch (const PrinterError&) {
    pending_.resize(before);  // this call's bytes were not taken
    throw;
  }
}

void FilePrinterPort::endJob() {
  flush();
  close();
}

void FilePrinterPort::discardJob() {
  pending_.clear();
  close();
}

void FilePrinterPort::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Opened as the disks' files are: never through a link, never waiting on
// a pipe or a device (a pipe nobody reads would hold the program for good).
// Only a regular file is printed to; anything else is a printer fault that
// names it, for the print error screen.
void FilePrinterPort::open() {
  const int fd = ::open(path_.c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP) throw PrinterError(PrinterErrorKind::kFault, fileName() + " is a link");
    if (error == ENXIO || error == EISDIR) {
      throw PrinterError(PrinterErrorKind::kFault, fileName() + " is not a regular file");
    }
    throw PrinterError(PrinterErrorKind::kTimeOut, fileName() + ": " + std::strerror(error));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw PrinterError(PrinterErrorKind::kFault, fileName() + " is not a regular file");
  }
  fd_ = fd;
}

std::string FilePrinterPort::fileName() const {
  const size_t slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void FilePrinterPort::flush() {
  if (pending_.empty()) return;
  if (fd_ < 0) open();
  struct stat st {};
  const off_t oldSize = ::fstat(fd_, &st) == 0 ? st.st_size : -1;
  size_t done = 0;
  int error = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (error != 0) {
    if (oldSize >= 0 && ::ftruncate(fd_, oldSize) != 0) {
      // The file keeps a piece of the job; the retry appends it whole again.
    }
    close();  // the retry opens the file afresh
    throw PrinterError(error == ENOSPC ? PrinterErrorKind::kOutOfPaper : PrinterErrorKind::kFault);
  }
  pending_.clear();
}

CommandPrinterPort::CommandPrinterPort(std::string command, std::chrono::milliseconds timeOut)
    : command_(std::move(command)), timeOut_(timeOut) {}

CommandPrinterPort::~CommandPrinterPort() {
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
    if (detail.empty())
      detail = "printer command ended with status " + std::to_string(result.exitStatus);
    throw PrinterError(PrinterErrorKind::kFault, detail);
  }
  // Cleared only on success: after an error the retry runs the command with the whole job again.
  job_.clear();
}

void TestPrinterPort::send(const std::string& bytes) {
  if (failing_) {
    if (failAfter_ > 0) {
      --failAfter_;
    } else {
      throw PrinterError(failure_);
    }
  }
  // A block is not grown past what it reserved, so its text is not copied about: a piece that does
  // not fit opens a new one.
  if (blocks_.empty() || blocks_.back().size() + bytes.size() > kBlock) {
    blocks_.emplace_back().reserve(std::max(kBlock, bytes.size()));
  }
  blocks_.back() += bytes;
}

// Moves the gathered blocks onto output_ and empties them, so a second call without new bytes
// copies nothing.
const std::string& TestPrinterPort::output() const {
  if (!blocks_.empty()) {
    size_t size = output_.size();
    for (const std::string& block : blocks_) size += block.size();
    output_.reserve(size);
    for (const std::string& block : blocks_) output_ += block;
    blocks_.clear();
  }
  return output_;
}

}  // namespace tov2
