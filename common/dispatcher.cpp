#include "common/dispatcher.h"

#include "common/keys.h"
#include "common/screen_routines.h"

namespace tov2 {
namespace {

// A full-screen notice framed like the system's own messages, then RETURN.
void notice(Machine& m, const std::string& message) {
  Screen& s = m.console.screen();
  s.colour(7, 0);
  s.clear();
  s.locate(5, 1);
  s.printLine("\a" + message);
  s.locate(24, 1);
  s.print("< Press RETURN to continue >");
  while (m.console.readKey() != key::kEnter) {
  }
}

}  // namespace

const ProgramFactory* Registry::find(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

void runSystem(Machine& machine, const Registry& registry, std::string next) {
  while (!next.empty()) {
    const ProgramFactory* factory = registry.find(next);
    if (!factory) {
      if (next == "START") return;
      notice(machine, "** PROGRAM " + next + " IS NOT AVAILABLE -- RETURNING TO MASTER OPTIONS **");
      next = "START";
      continue;
    }
    std::string current = next;
    try {
      std::unique_ptr<Program> program = (*factory)(machine);
      next = program->run();
    } catch (const DiskError& e) {
      if (current == "START") throw;
      notice(machine, "** DISK ERROR - " + upperCase(describe(e.kind())) + " - " + e.file() + " **");
      next = "START";
    } catch (const PrinterError& e) {
      if (current == "START") throw;
      notice(machine, "** " + upperCase(describe(e.kind())) + " **");
      next = "START";
    }
    // A hand-over ends any print job left open; a port that fails now has
    // nobody to report to (a command port keeps the job for the next end).
    try {
      machine.printer.endJob();
    } catch (const PrinterError&) {
    }
  }
}

}  // namespace tov2
