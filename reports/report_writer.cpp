#include "reports/report_writer.h"

#include "common/keys.h"

namespace tov2::reports {

namespace {
constexpr float kBackFromClientPrintout = -69.0f;
}  // namespace

ReportWriter::ReportWriter(Machine& machine)
    : Program(machine),
      a_(machine.shared.analysis),
      routines_(machine.console, machine.shared.colourSet,
                Look{.band = 79, .title = "DIET ANALYSIS SYSTEM", .titleCol = 59}),
      disks_(routines_, machine.drives) {}

std::string ReportWriter::run() {
  if (m_.shared.modeCode == kBackFromClientPrintout) return proceedOptions();
  return printoutRun(selectPrintouts());
}

void ReportWriter::box(int row, int col, int width, int height) {
  Screen& s = screen();
  const std::string across(static_cast<size_t>(width), '\xCD');
  s.locate(row, col);
  s.print("\xC9" + across + "\xBB");
  for (int r = row + 1; r <= row + height; ++r) {
    s.locate(r, col);
    s.print("\xBA" + std::string(static_cast<size_t>(width), ' ') + "\xBA");
  }
  s.locate(row + height + 1, col);
  s.print("\xC8" + across + "\xBC");
}

void ReportWriter::numberPromptBox(int row, int col) {
  box(row, col, 36, 2);
  screen().locate(row + 1, col + 2);
  screen().print("Press the NUMBER of your selection");
  screen().locate(row + 2, col + 2);
  screen().print("then press RETURN.");
}

void ReportWriter::clearRows(int first, int last) {
  for (int r = first; r <= last; ++r) {
    screen().locate(r, 1);
    screen().print(std::string(80, ' '));
  }
  screen().locate(first, 1);
}

void ReportWriter::plainReturnWait() {
  while (m_.console.readKey() != key::kEnter) {
  }
}

}  // namespace tov2::reports
