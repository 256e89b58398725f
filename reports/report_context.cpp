/*
 * Holds what the report steps share, and the screens they show when a printer or disk fails.
 * Printing goes through printPart, which drops the job once the user abandons it, so that later
 * parts are skipped. Storing goes through storeOrGiveUp, which repeats a failed disk operation
 * until it succeeds or the user quits.
 */
#include "reports/report_context.h"

#include <algorithm>

#include "reports/report_screens.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2::reports {

namespace {
const std::string kPrintingInProgress = "** PRINTING IN PROGRESS **";
}  // namespace

// Members are initialised in the order the class declares them, and disks is built from routines,
// so routines must be declared first.
ReportContext::ReportContext(Machine& m)
    : machine(m),
      a(m.shared.analysis),
      routines(m.console, m.shared.colourSet, reportsLook()),
      disks(routines, m.drives) {}

void ReportContext::failureScreen(const std::string& message) {
  routines.titleBar();
  routines.failureNotice(5, message);
}

void ReportContext::reportDiskFailure(const DiskError& e, const std::string& notDone) {
  failureScreen(diskErrorMessage(e.kind(), notDone));
}

void ReportContext::showPrinting() {
  routines.titleBar();
  printingNotice();
}

// Does not clear the screen, unlike showPrinting, so it can be added to one already drawn.
void ReportContext::printingNotice() {
  routines.printAt(20, 27, kPrintingInProgress);
  machine.console.show();
}

void ReportContext::printPart(int from, const std::function<void(PrintJob&)>& print,
                              const std::string& piece) {
  // No job means printing was given up earlier or never started; the part is skipped silently.
  if (!job) return;
  try {
    print(*job);
  } catch (const PrintJobAbandoned&) {
    // With the job gone, later calls do nothing, so this one screen has to name everything still
    // outstanding.
    job.reset();
    // Indexed by the Printout value; element 0 is a filler, and the loop below starts at 1 or
    // higher to stay off it.
    static const char* const kNames[] = {"",
                                         "SPREADSHEET",
                                         "TABULAR PRINTOUT",
                                         "GRAPHIC PRINTOUT",
                                         "LIST OF FOODS ANALYZED",
                                         "SEQUENCE PRINTOUT",
                                         "CLIENT PRINTOUT"};
    std::vector<std::string> notPrinted;
    // A piece is named ahead of the selected printouts numbered `from` and up.
    if (!piece.empty()) notPrinted.push_back(piece);
    for (int p = std::max(from, 1); p <= kClientPrintout; ++p) {
      if (selected(static_cast<Printout>(p))) notPrinted.emplace_back(kNames[p]);
    }
    // The names one after another, a row broken between two of them.
    routines.titleBar();
    routines.beep();
    routines.printAt(5, 1, "** PRINTING GIVEN UP **");
    int row = 7;
    std::string line = "NOT PRINTED:";
    for (size_t k = 0; k < notPrinted.size(); ++k) {
      const std::string name = notPrinted[k] + (k + 1 < notPrinted.size() ? "," : "");
      // The 1 is the blank before the name, and the comma already counts in its length. "NOT
      // PRINTED:" and "SPREADSHEET," make 12 + 1 + 12 = 25. A row stays shorter than kCols, and a
      // continued row starts with two blanks.
      if (line.size() + 1 + name.size() >= static_cast<size_t>(kCols)) {
        routines.printAt(row++, 1, line);
        line = "  ";
      }
      line += " " + name;
    }
    routines.printAt(row, 1, line);
    routines.returnWait();
  }
}

// Returns true once store has run through, false when the user presses Q. RETURN calls store again
// from its beginning, so it must bear being repeated after a partial failure. Exceptions other
// than DiskError pass to the caller.
bool ReportContext::storeOrGiveUp(const std::string& notDone, const std::function<void()>& store) {
  for (;;) {
    try {
      store();
      return true;
    } catch (const DiskError& e) {
      routines.titleBar();
      screen().locate(5, 1);
      routines.beep();
      screen().print(diskErrorMessage(e.kind(), notDone));
      screen().locate(7, 1);
      screen().print("Press RETURN to try again, or Q to return to the Proceed Options.");
      for (;;) {
        const std::string k = machine.console.waitKey();
        if (isLetter(k, 'Q')) return false;
        if (k == key::kEnter) break;
      }
    }
  }
}

}  // namespace tov2::reports
