#include "system/dispatcher.h"

#include <array>
#include <exception>
#include <sstream>

#include "formats/format_error.h"
#include "terminal/keys.h"
#include "terminal/screen_routines.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

const std::string kBackToStart = " -- RETURNING TO MASTER OPTIONS **";

// A full-screen notice framed like the system's own messages, then RETURN.
void notice(Machine& m, const std::string& message) {
  Screen& s = m.console.screen();
  s.colour(7, 0);
  s.clear();
  s.locate(5, 1);
  s.printLine("\a" + message);
  s.locate(24, 1);
  s.print(kReturnPrompt);
  while (m.console.readKey() != key::kEnter) {
  }
}

// The notice for a failure that escaped a program, in the words of the
// failure's kind; nothing of a C++ exception's own text reaches the screen.
std::string failureNotice(const std::string& program) {
  try {
    throw;
  } catch (const DiskError& e) {
    return diskErrorMessage(e.kind(), e.file());
  } catch (const PrinterError& e) {
    return "** " + upperCase(describe(e.kind())) + " **";
  } catch (const FormatError& e) {
    return e.message();
  } catch (...) {
    return "** PROGRAM ERROR IN " + program + kBackToStart;
  }
}

}  // namespace

void startNotice(Machine& m, const std::string& text) {
  std::string words = upperCase(text.rfind("tov2: ", 0) == 0 ? text.substr(6) : text);
  std::string lines, line;
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > 79) {
      lines += (lines.empty() ? "" : "\n") + line;
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  lines += (lines.empty() ? "" : "\n") + line;
  Screen& s = m.console.screen();
  s.colour(7, 0);
  s.clear();
  s.locate(5, 1);
  std::istringstream rows(lines);
  for (std::string row; std::getline(rows, row);) s.printLine(row);
  s.locate(24, 1);
  s.print(kReturnPrompt);
  while (m.console.readKey() != key::kEnter) {
  }
}

const ProgramFactory* Registry::find(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

bool needsAnalysisBlock(const std::string& program) {
  // The output stage and the name search rely on the arrays the front end
  // creates; neither creates them itself.
  static const std::array<std::string, 2> kNeedy = {"REPORTS", "FOODFIND"};
  for (const auto& name : kNeedy) {
    if (name == program) return true;
  }
  return false;
}

void runSystem(Machine& machine, const Registry& registry, std::string next,
               const FailureObserver& onFailure) {
  while (!next.empty()) {
    const ProgramFactory* factory = registry.find(next);
    if (!factory) {
      if (next == "START") return;
      notice(machine, "** PROGRAM " + next + " IS NOT AVAILABLE" + kBackToStart);
      next = "START";
      continue;
    }
    if (needsAnalysisBlock(next) && !machine.shared.analysis.dimensioned()) {
      notice(machine, "** NO ANALYSIS DATA FOR " + next + kBackToStart);
      next = "START";
      continue;
    }
    std::string current = next;
    std::string message;
    try {
      std::unique_ptr<Program> program = (*factory)(machine);
      next = program->run();
    } catch (const InputEnded&) {
      throw;
    } catch (...) {
      if (current == "START") throw;
      if (onFailure) onFailure(current, std::current_exception());
      message = failureNotice(current);
    }
    // A hand-over ends any print job left open (but one passed on to the
    // next program); a port that fails now has nobody to report to (a
    // command port keeps the job for the next end).
    try {
      machine.printer.handOver();
    } catch (const PrinterError&) {
    }
    if (!message.empty()) {
      // Shown once the program is gone, so its destructor has run.
      notice(machine, message);
      next = "START";
    }
  }
}

}  // namespace tov2
