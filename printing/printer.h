// The 80-column line printer on continuous paper. Programs print text, line
// ends, form feeds and "at column n" moves; the printer keeps the column. A
// port carries the bytes to the real device and reports its failures.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "printing/typeset_page.h"

namespace tov2 {

enum class PrinterErrorKind { kTimeOut, kFault, kOutOfPaper };

const char* describe(PrinterErrorKind kind);

class PrinterError : public std::runtime_error {
 public:
  // `detail`: what the device said about it, one line (may be empty).
  explicit PrinterError(PrinterErrorKind kind, std::string detail = "");
  PrinterErrorKind kind() const { return kind_; }
  const std::string& detail() const { return detail_; }

 private:
  PrinterErrorKind kind_;
  std::string detail_;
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
  // The user gave the job up: a port that holds it drops it, so nothing of
  // it is handed on later. Never throws.
  virtual void discardJob() {}
  // Where the last ended job went, in words for the screen ("PRINTED TO
  // PRINTER.TXT"); "" when there is nothing to tell.
  virtual std::string whereJobWent() const { return ""; }
  // Where every job goes when that is no printer on paper (no printer to be
  // on line, no paper to check), in words for the screen ("PDF FILES IN THE
  // PRINTOUTS FOLDER"); "" for a printer.
  virtual std::string goesTo() const { return ""; }
  // Words for the name of the current job's file (client, printout); a port
  // that makes no files has no use for them.
  virtual void nameJob(const std::string& /*words*/) {}
  // A port that sets its own type (a PDF) draws a typeset page as it is;
  // a printer prints the page's lines instead.
  virtual bool typesets() const { return false; }
  // The job becomes this one page: what the job printed before it (the
  // printout's title) is not drawn. Throws PrinterError like send().
  virtual void typeset(const TypesetPage& /*page*/) {}
};

class Printer {
 public:
  static constexpr int kWidth = 80;

  explicit Printer(std::unique_ptr<PrinterPort> port) : port_(std::move(port)) {}

  // Prints text at the current column; a line longer than 80 columns
  // continues on the next line, as the printer itself would do.
  void print(const std::string& text);
  void lineEnd();
  void printLine(const std::string& text) {
    print(text);
    lineEnd();
  }
  // Whole lines, each ended by CR LF, from column 1, in one piece (a printout
  // of thousands of lines then sends a block at a time); a line longer than
  // the paper continues on the next one as print() continues it.
  void printLines(const std::string& text);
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
  // The job goes on in the next program (the title of a printout that
  // program prints): the hand-over after this one leaves it open.
  void passJobOn() { passedOn_ = true; }
  // A hand-over between programs ends the job, unless it was passed on.
  void handOver() {
    if (passedOn_) {
      passedOn_ = false;
      return;
    }
    endJob();
  }
  // Drops what the port holds of the job (given up); the next byte starts a
  // new one.
  void discardJob() { port_->discardJob(); }
  std::string whereJobWent() const { return port_->whereJobWent(); }
  std::string goesTo() const { return port_->goesTo(); }
  void nameJob(const std::string& words) { port_->nameJob(words); }
  bool typesets() const { return port_->typesets(); }
  void typeset(const TypesetPage& page) { port_->typeset(page); }

  PrinterPort& port() { return *port_; }

 private:
  void send(const std::string& bytes) { port_->send(bytes); }

  std::unique_ptr<PrinterPort> port_;
  bool passedOn_ = false;
  int column_ = 1;
  std::string blanks_;  // the blanks of the last tab()
};

// Appends to a file of the host (the default: a file in the workspace).
class FilePrinterPort : public PrinterPort {
 public:
  explicit FilePrinterPort(std::string path) : path_(std::move(path)) {}
  ~FilePrinterPort() override;
  // Bytes are gathered and appended to the file in large pieces (and at the
  // end of each job); the file stays open from a job's first piece to its
  // end, so a long printout is not one file open per piece.
  void send(const std::string& bytes) override;
  void endJob() override;
  void discardJob() override;
  std::string whereJobWent() const override { return "PRINTED TO " + fileName(); }
  std::string goesTo() const override { return "THE FILE " + fileName(); }

 private:
  static constexpr size_t kFlushAt = 64 * 1024;
  // Appends what is pending; on failure the file is cut back to its old
  // length, the bytes stay pending and PrinterError is thrown.
  void flush();
  void open();
  void close();
  std::string fileName() const;
  std::string path_;
  std::string pending_;
  int fd_ = -1;
};

// Hands each print job to a command from the settings (for example "lp"),
// run by /bin/sh -c as the user wrote it. The bytes of a job are collected
// (form feeds are page breaks inside it) and piped to one run of the command
// at endJob(). The command's output never reaches the terminal: standard
// output is discarded, standard error captured.
//
// endJob() throws PrinterError kFault when the command cannot be started or
// exits other than with 0 (the detail is the first line of its standard
// error), and kTimeOut when it has not finished within the time-out (it is
// then killed). A failed job is kept, so the next endJob() runs it again:
// the retry of the print error screen prints the whole job once.
class CommandPrinterPort : public PrinterPort {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeOut{30000};

  explicit CommandPrinterPort(std::string command,
                              std::chrono::milliseconds timeOut = kDefaultTimeOut);
  // A job still held is run, its failures unreported.
  ~CommandPrinterPort() override;
  void send(const std::string& bytes) override;
  void endJob() override;
  void discardJob() override { job_.clear(); }
  std::string whereJobWent() const override { return "HANDED TO THE PRINTER COMMAND " + command_; }

 private:
  std::string command_;
  std::chrono::milliseconds timeOut_;
  std::string job_;
};

// In memory, for tests: everything printed, and faults a test can inject.
class TestPrinterPort : public PrinterPort {
 public:
  void send(const std::string& bytes) override;
  // Every send fails with this kind until cleared.
  void fail(PrinterErrorKind kind) {
    failure_ = kind;
    failing_ = true;
  }
  // The next `count` sends succeed, then every send fails with kind.
  void failAfter(int count, PrinterErrorKind kind) {
    failAfter_ = count;
    fail(kind);
  }
  void clearFault() {
    failing_ = false;
    failAfter_ = 0;
  }
  // Everything printed so far, in one piece.
  const std::string& output() const;
  void clearOutput() {
    output_.clear();
    blocks_.clear();
  }
  // How many jobs were ended, and how much had been printed at each end.
  int jobsEnded() const { return jobsEnded_; }
  const std::vector<size_t>& jobEnds() const { return jobEnds_; }
  void endJob() override {
    ++jobsEnded_;
    jobEnds_.push_back(output().size());
  }
  // What the port tells of each ended job (a real port names its file or
  // command) and of where jobs go; nothing unless a test sets it.
  void tellJobsAs(std::string where, std::string goesTo = "") {
    where_ = std::move(where);
    goesTo_ = std::move(goesTo);
  }
  std::string whereJobWent() const override { return where_; }
  std::string goesTo() const override { return goesTo_; }
  // The words the last job was named by.
  const std::string& jobName() const { return jobName_; }
  void nameJob(const std::string& words) override { jobName_ = words; }
  // Takes typeset pages, as the PDF port does, when a test asks for it.
  void setTypesetting(bool on) { typesetting_ = on; }
  bool typesets() const override { return typesetting_; }
  void typeset(const TypesetPage& page) override {
    send("");
    pages_.push_back(page);
  }
  const std::vector<TypesetPage>& typesetPages() const { return pages_; }

 private:
  // Bytes are taken into blocks of this size and joined to output_ when
  // read: a printout of megabytes then never copies all it printed before
  // each time one growing string would have to move.
  static constexpr size_t kBlock = 64 * 1024;
  mutable std::string output_;
  mutable std::vector<std::string> blocks_;
  int jobsEnded_ = 0;
  std::vector<size_t> jobEnds_;
  std::string where_;
  std::string goesTo_;
  std::string jobName_;
  bool typesetting_ = false;
  std::vector<TypesetPage> pages_;
  bool failing_ = false;
  int failAfter_ = 0;
  PrinterErrorKind failure_ = PrinterErrorKind::kFault;
};

}  // namespace tov2
