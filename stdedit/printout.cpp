// The print menu and the printout of a stored standard: its groups, each
// subgroup's age range or value kind, and a table of its values, four
// nutrients to a line.
#include "common/disk_error.h"
#include "common/format_error.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "common/print_job.h"
#include "stdedit/standards_editor.h"

namespace tov2::stdedit {
namespace {

const std::vector<std::string> kPrintItems = {
    " 1 - U.S.RDA         ", " 2 - RDA             ", " 3 - FAO/WHO        ",
    " 4 - CANADIAN RNI    ", " 5 - <Other>         ", " Q - Exit Print Menu "};
const std::vector<int> kPrintRows = {7, 8, 9, 10, 11, 12};
constexpr int kExitPrintItem = 6;
constexpr int kTableLines = 8;
const std::string kNothingStored = "* NO VALUES STORED *";

}  // namespace

void StandardsEditor::drawPrintMenu() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(3, 29);
  s.print("< Printing function >");
  s.locate(20, 28);
  s.print("** PRINTER MUST BE ON **");
  s.locate(5, 1);
  s.print("Select the dietary standard to print:");
  routines_.drawMenuItems(kPrintItems, kPrintRows, 2, selection_);
  s.locate(15, 1);
  s.print("Press the number of your choice");
  s.locate(16, 1);
  s.print("then press RETURN.");
}

StandardsEditor::Stage StandardsEditor::printMenu() {
  for (;;) {
    selection_ = 1;
    drawPrintMenu();
    for (;;) {
      lastKey_ = m_.console.readKey();
      if (lastKey_.size() == 1 && lastKey_[0] >= '1' && lastKey_[0] <= '5') {
        selection_ = lastKey_[0] - '0';
      } else if (isLetter(lastKey_, 'Q')) {
        selection_ = kExitPrintItem;
      } else if (lastKey_ == key::kEnter) {
        break;
      } else {
        continue;
      }
      routines_.drawMenuItems(kPrintItems, kPrintRows, 2, selection_);
    }
    if (selection_ == kExitPrintItem) return Stage::kStandardsMenu;

    std::string problem;
    try {
      if (!standardExists(m_.drives, selection_)) {
        routines_.normalColours();
        screen().clear();
        screen().locate(10, 1);
        routines_.beep();
        screen().print("** NO DATA FILE FOR DIETARY STANDARD **");
        m_.console.pause(800);
        continue;
      }
      printStandard(static_cast<int16_t>(selection_));
      // A printer that takes the job at once would leave the notice no time
      // to be read; it stays about a second, so the user sees it was printed.
      routines_.completionPause();
    } catch (const PrintJobAbandoned&) {
    } catch (const DiskError& e) {
      problem = diskErrorMessage(e.kind(), e.file());
    } catch (const FormatError& e) {
      problem = e.message();
    }
    if (!problem.empty()) {
      routines_.normalColours();
      screen().clear();
      screen().locate(10, 1);
      noticeAndWait(problem);
    }
  }
}

void StandardsEditor::showPrintingStatus() {
  Screen& s = screen();
  s.locate(printingStatusRow_, 1);
  s.print(printingStatus_);
  if (printingStatusRow_ == 5) {
    s.newLine();
    s.print(std::string(960, ' '));  // the 12 rows below: the menu items
  }
  m_.console.show();
}

void StandardsEditor::printStandard(int16_t standard) {
  const StandardHeader header = readStandardHeader(m_.drives, standard);
  if (standard == 1) {
    printingStatus_ = "** PRINTING U.S.RDA VALUES **        ";
    printingStatusRow_ = 7;
  } else {
    printingStatus_ = "** PRINTING " + header.name + " VALUES **" + std::string(20, ' ');
    printingStatusRow_ = 5;
  }
  showPrintingStatus();

  PrintJob job(m_.printer, routines_);
  job.onRetry([this] {
    drawPrintMenu();
    showPrintingStatus();
  });
  job.line("Name of standard ---> " + header.name);
  job.line("");
  if (standard == 1) {
    for (int k = 1; k <= 2; ++k) {
      const long record = k == 1 ? kLowProteinRecord : kHighProteinRecord;
      job.line("< " + proteinNames_[k - 1] + " quality protein values >");
      if (subgroupStored(m_.drives, standard, record)) {
        printValueTable(job, readSubgroup(m_.drives, standard, record, nutrientCount()).values);
      } else {
        job.line(kNothingStored);
      }
      job.line("");
    }
    job.end();
    return;
  }

  // The lower age of a range is the maximum age printed before it; the
  // female ranges start again where the infant/child ranges ended.
  float lowerAge = 0.0f;
  float lastInfantAge = 0.0f;
  for (int g = 1; g <= kStandardGroups; ++g) {
    const int count = header.counts[g - 1];
    if (count == 0) continue;
    job.line("< " + groupNames_[g - 1] + " >");
    for (int k = 1; k <= count; ++k) {
      if (g == 3 && k == 1) lowerAge = lastInfantAge;
      const long record = subgroupRecord(header, g, k);
      job.line("");
      // A standard is stored subgroup by subgroup; one not stored yet has no
      // values to print, and the printout goes on with the next.
      if (!subgroupStored(m_.drives, standard, record)) {
        job.line(kNothingStored);
        job.line("");
        continue;
      }
      const SubgroupValues sub = readSubgroup(m_.drives, standard, record, nutrientCount());
      if (g <= 3) {
        job.line("* From" + plainNumber(lowerAge) + "to" + plainNumber(sub.first) + "years *");
        lowerAge = sub.first;
        if (g == 1) lastInfantAge = sub.first;
      } else {
        job.line(sub.first == kDirectValues ? "* DIRECT VALUES *" : "* ADJUSTMENT VALUES *");
      }
      printValueTable(job, sub.values);
      job.line("");
    }
  }
  job.end();
}

// Line r holds nutrients r, r + 8, r + 16 and r + 24, as far as they exist.
void StandardsEditor::printValueTable(PrintJob& job,
                                       const std::array<float, kStandardValues>& values) {
  const int n = nutrientCount();
  for (int r = 1; r <= kTableLines; ++r) {
    std::string line;
    for (int i = r; i <= n; i += kTableLines) {
      line += nutrients_[i - 1].shortName + maskedNumber("#####.#", values[i - 1]) + "  ";
    }
    job.line(line);
  }
}

}  // namespace tov2::stdedit
