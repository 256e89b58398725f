// The 80-column line printer on continuous paper. Programs print text, line
// ends, form feeds and "at column n" moves; the printer keeps the column. A
// port carries the bytes to the real device and reports its failures.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace tov2 {

enum class PrinterErrorKind { kTimeOut, kFault, kOutOfPaper };

const char* describe(PrinterErrorKind kind);

class PrinterError : public std::runtime_error {
 public:
  explicit PrinterError(PrinterErrorKind kind);
  PrinterErrorKind kind() const { return kind_; }

 private:
  PrinterErrorKind kind_;
};

// Where printed bytes go. send() either takes all the bytes or throws a
// PrinterError and takes none.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual void send(const std::string& bytes) = 0;
  // The end of a print job: a port that collects a job (a command, a file
  // per job) hands it on now. Throws PrinterError like send().
  virtual void endJob() {}
};

class Printer {
 public:
  static constexpr int kWidth = 80;

  explicit Printer(std::unique_ptr<PrinterPort> port) : port_(std::move(port)) {}

  // Prints text at the current column; a line longer than 80 columns
  // continues on the next line, as the printer itself would do.
  void print(const std::string& text);
  void lineEnd();
  void printLine(const std::string& text) { print(text); lineEnd(); }
  void formFeed();
  // Moves to column n (from 1) with blanks; when the printer already stands
  // past it, a new line is started first.
  void tab(int n);
  // Column (from 1) where the next character will print.
  int column() const { return column_; }
  // Sends nothing; throws when the printer is not ready (a status test).
  void check() { port_->send(""); }
  // Ends the print job; the next byte starts a new one.
  void endJob() { port_->endJob(); }

  PrinterPort& port() { return *port_; }

 private:
  void send(const std::string& bytes) { port_->send(bytes); }

  std::unique_ptr<PrinterPort> port_;
  int column_ = 1;
};

// Appends to a file of the host (the default: a file in the workspace).
class FilePrinterPort : public PrinterPort {
 public:
  explicit FilePrinterPort(std::string path) : path_(std::move(path)) {}
  void send(const std::string& bytes) override;

 private:
  std::string path_;
};

// Pipes each print job to a command from the settings (for example "lp"). The
// command is started at the first byte and closed at each form feed.
class CommandPrinterPort : public PrinterPort {
 public:
  explicit CommandPrinterPort(std::string command);
  ~CommandPrinterPort() override;
  void send(const std::string& bytes) override;

 private:
  void close();
  std::string command_;
  struct Pipe;
  std::unique_ptr<Pipe> pipe_;
};

// In memory, for tests: everything printed, and faults a test can inject.
class TestPrinterPort : public PrinterPort {
 public:
  void send(const std::string& bytes) override;
  // Every send fails with this kind until cleared.
  void fail(PrinterErrorKind kind) { failure_ = kind; failing_ = true; }
  // The next `count` sends succeed, then every send fails with kind.
  void failAfter(int count, PrinterErrorKind kind) { failAfter_ = count; fail(kind); }
  void clearFault() { failing_ = false; failAfter_ = 0; }
  const std::string& output() const { return output_; }
  void clearOutput() { output_.clear(); }
  // How many jobs were ended.
  int jobsEnded() const { return jobsEnded_; }
  void endJob() override { ++jobsEnded_; }

 private:
  std::string output_;
  int jobsEnded_ = 0;
  bool failing_ = false;
  int failAfter_ = 0;
  PrinterErrorKind failure_ = PrinterErrorKind::kFault;
};

}  // namespace tov2
