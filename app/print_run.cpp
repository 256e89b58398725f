#include "app/print_run.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>

#include "reports/csv_export.h"
#include "system/program.h"
#include "terminal/console.h"
#include "terminal/cp437.h"
#include "terminal/keys.h"
#include "terminal/screen_routines.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

constexpr float kFromReports = -69.0f;

// The screen asked for a key the run has not got to give.
class NeedsUser : public InputEnded {
 public:
  NeedsUser() : InputEnded("the run needs the user") {}
};

// Keys given to one program at a time; the screen is never shown.
class HeadlessTerminal : public Terminal {
 public:
  void give(std::deque<std::string> keys) { keys_ = std::move(keys); }
  void show(const Screen&) override {}
  std::string readKey() override {
    if (keys_.empty()) throw NeedsUser();
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
  }
  // Nobody reads the notices: their keys are not the run's to give.
  std::string readKeyWithin(std::chrono::milliseconds) override { return ""; }

 private:
  std::deque<std::string> keys_;
};

// The date of the real clock; the pauses of messages nobody reads take no time.
class QuietClock : public Clock {
 public:
  explicit QuietClock(const Clock& clock) : clock_(clock) {}
  std::chrono::milliseconds pause(int) override { return std::chrono::milliseconds(0); }
  CalendarDate today() const override { return clock_.today(); }

 private:
  const Clock& clock_;
};

// Every job, as the programs ended them, held for the end of the run.
class HeldJobs : public PrinterPort {
 public:
  struct Job {
    std::string words;
    std::string bytes;
    std::optional<TypesetPage> page;
  };
  void send(const std::string& bytes) override { current_.bytes += bytes; }
  bool typesets() const override { return typesets_; }
  void typeset(const TypesetPage& page) override { current_.page = page; }
  void endJob() override {
    if (!current_.bytes.empty() || current_.page) jobs_.push_back(std::move(current_));
    current_ = Job{};
  }
  void discardJob() override {
    refused_ = refused_ || !current_.bytes.empty();
    current_ = Job{};
  }
  // Whether a program dropped a job it had begun (a printout it refused).
  bool refused() const { return refused_; }
  void nameJob(const std::string& words) override { current_.words = words; }
  std::string goesTo() const override { return goesTo_; }
  const std::vector<Job>& jobs() const { return jobs_; }
  void goesLike(const PrinterPort& port) {
    goesTo_ = port.goesTo();
    typesets_ = port.typesets();
  }

 private:
  std::vector<Job> jobs_;
  Job current_;
  std::string goesTo_;
  bool typesets_ = false;
  bool refused_ = false;
};

// The rows under the title bar that hold something, as plain text, but for
// the RETURN prompt nobody can answer.
std::vector<std::string> screenLines(const Screen& screen) {
  std::vector<std::string> lines;
  for (int r = 2; r <= kRows; ++r) {
    std::string line;
    for (char c : screen.rowText(r)) line += cp437::asciiLookalike(static_cast<uint8_t>(c));
    line = trimmed(line);
    if (!line.empty() && line != kReturnPrompt) lines.push_back(line);
  }
  return lines;
}

std::deque<std::string> keysFor(const std::string& program, float modeCode,
                                const std::vector<int>& printouts) {
  const std::deque<std::string> exitToMasterMenu = {"8", key::kEnter};
  if (program == "REPORTS" && modeCode != kFromReports) {
    std::deque<std::string> keys;
    for (int p : printouts) keys.push_back(std::to_string(p));
    keys.push_back(key::kEnter);
    if (printouts.empty()) keys.push_back("C");  // on the no-printouts screen
    keys.insert(keys.end(), exitToMasterMenu.begin(), exitToMasterMenu.end());
    return keys;
  }
  if (program == "REPORTS") return exitToMasterMenu;
  if (program == "ADVICE") return {key::kEnter};  // no custom messages
  return {};
}

// "printer fault: PRINTER.TXT is not a regular file".
std::string printerFailure(const PrinterError& e) {
  return std::string(describe(e.kind())) + (e.detail().empty() ? "" : ": " + e.detail());
}

PrintRunResult failed(std::vector<std::string> lines) {
  return PrintRunResult{false, std::move(lines)};
}

// The export files of the run, held like its print jobs and written only
// once the whole run has ended well.
class HeldExports : public ExportFiles {
 public:
  explicit HeldExports(const ExportFiles& to) : to_(to) {}
  ExportWritten write(const std::string& name, const std::string& text) override {
    held_.emplace_back(name, text);
    return {name, ""};
  }
  std::string placeOf(const std::string& name) const override { return to_.placeOf(name); }
  const std::vector<std::pair<std::string, std::string>>& held() const { return held_; }

 private:
  const ExportFiles& to_;
  std::vector<std::pair<std::string, std::string>> held_;
};

}  // namespace

PrintRunResult runPrintouts(Drives& drives, const Clock& clock, SharedBlock& shared,
                            const Settings& settings, DietRecords& diets, ExportFiles& exports,
                            PrinterPort& printer, const Registry& registry,
                            const std::vector<int>& printouts) {
  HeadlessTerminal terminal;
  QuietClock quiet(clock);
  Console console(terminal, quiet);
  auto* held = new HeldJobs;
  held->goesLike(printer);
  Printer heldPrinter{std::unique_ptr<PrinterPort>(held)};
  HeldExports heldExports(exports);
  Machine machine{console, heldPrinter, drives, quiet, shared, settings, diets, heldExports};

  std::string next = "ANALYSIS";
  shared.modeCode = 0;
  bool reported = false;
  while (next != "START") {
    // The front end starts the output stage only with a whole analysis; the
    // output stage ends at the proceed options' exit to the master menu.
    if (next.empty() || (next == "ANALYSIS" && reported) ||
        (next != "ANALYSIS" && next != "REPORTS" && next != "ADVICE")) {
      return failed({"the run went on to " + (next.empty() ? std::string("the end") : next)});
    }
    if (next == "REPORTS") reported = true;
    const ProgramFactory* factory = registry.find(next);
    if (!factory) return failed({"no program " + next});
    terminal.give(keysFor(next, shared.modeCode, printouts));
    std::unique_ptr<Program> program = (*factory)(machine);
    try {
      next = program->run();
    } catch (const NeedsUser&) {
      std::vector<std::string> lines = {"stopped in " + next + " where it asks:"};
      for (const std::string& l : screenLines(console.screen())) lines.push_back("  " + l);
      return failed(lines);
    }
    // A printout refused (the client printout without its messages) fails
    // the run with what its screen said, as on the screens; nothing printed.
    if (held->refused()) return failed(screenLines(console.screen()));
    program.reset();
    heldPrinter.handOver();  // as between the programs on the screens
  }
  if (!reported) return failed({"the diet record does not hold a whole analysis"});

  // The printer is asked first whether it is ready (a printer file that
  // cannot be opened), then the exports are written: a file of the
  // workspace that cannot be written stops the run before the printer has
  // got anything. A printer that fails later is told with what was saved
  // and printed before it.
  PrintRunResult result{true, {}};
  if (!held->jobs().empty()) {
    try {
      printer.send("");  // the port's check: a printer file opened, nothing written
    } catch (const PrinterError& e) {
      return failed({printerFailure(e), "nothing was printed or saved"});
    }
  }
  for (const auto& [name, text] : heldExports.held()) {
    const ExportWritten written = exports.write(name, text);
    if (!written.stored()) {
      std::vector<std::string> lines = {exportFailureText(exports, written)};
      if (!result.lines.empty()) lines.push_back("saved before it:");
      for (const std::string& l : result.lines) lines.push_back("  " + l);
      if (!held->jobs().empty()) lines.push_back("nothing was printed");
      return failed(lines);
    }
    result.lines.push_back("CSV SAVED AS " + exports.placeOf(written.name));
  }
  for (const HeldJobs::Job& job : held->jobs()) {
    try {
      printer.nameJob(job.words);
      printer.send(job.bytes);
      if (job.page) printer.typeset(*job.page);
      printer.endJob();
    } catch (const PrinterError& e) {
      printer.discardJob();
      std::vector<std::string> lines = {printerFailure(e)};
      if (!result.lines.empty()) lines.push_back("done before it:");
      for (const std::string& l : result.lines) lines.push_back("  " + l);
      return failed(lines);
    }
    if (std::string where = printer.whereJobWent(); !where.empty()) result.lines.push_back(where);
  }
  return result;
}

}  // namespace tov2
