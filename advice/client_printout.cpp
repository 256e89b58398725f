/*
 * Runs the client printout from reading its files to handing over to REPORTS. readFiles fills the
 * file, message, suggestion and used-nutrient members that the later steps read, so it must
 * succeed first; then the user toggles custom messages, page() gathers the parts for clientPage,
 * and print() sends the result as a typeset page or as lines. Unreadable files and an abandoned
 * print job both still end in the same hand-over.
 */
#include "advice/client_printout.h"

#include <algorithm>

#include "advice/client_page.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "handover/client_findings.h"
#include "handover/codes.h"
#include "handover/totals_note.h"
#include "system/program_looks.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2::advice {
namespace {

// The mode code that run() leaves for REPORTS, whether or not a page was printed.
constexpr float kFromReports = -69.0f;

// A sheet of the continuous paper, and what the printout's title (printed
// by REPORTS before it starts) takes of it.
constexpr int kPageLines = 66;
constexpr int kTitleLines = 3;

// The five choices take rows 7 to 11, above the instructions at row 14.
constexpr int kFirstChoiceRow = 7;
// The text before a message takes 9 characters from column 3, so the message starts at column 12
// and its 66 characters end at column 77.
constexpr size_t kFirstLineWidth = 66;

}  // namespace

ClientPrintout::ClientPrintout(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet,
                programLook(ProgramLook::kClientPrintout)) {}

std::string ClientPrintout::run() {
  if (readFiles()) {
    chooseCustomMessages();
    print();
  } else {
    m_.printer.discardJob();  // the printout's title, with no printout to follow
  }
  m_.shared.modeCode = kFromReports;
  return "REPORTS";
}

// CPFILE as REPORTS wrote it for this analysis, and every message. False,
// after telling the user, when either cannot be read.
bool ClientPrintout::readFiles() {
  const AnalysisBlock& a = m_.shared.analysis;
  try {
    file_ = readClientPrintoutFile(m_.drives, a.programDrivePrefix, a.nutrientCount);
    // Message n is kept at index n - 1. One message that cannot be read gives up the whole
    // printout.
    for (int n = 1; n <= kMessageCount; ++n) messages_[n - 1] = readMessage(m_.drives, n);
  } catch (const DiskError& e) {
    showFailure(diskErrorMessage(e.kind(), "CLIENT PRINTOUT NOT PRINTED"));
    return false;
  } catch (const FormatError& e) {
    showFailure(e.message());
    return false;
  }
  // The foods to suggest: a workspace filed before they were kept, or a
  // damaged file, gives a page without suggestions.
  suggestions_ = suggestionsIfAny(m_.drives, a.programDrivePrefix);
  used_.clear();
  for (int n = 1; n <= a.nutrientCount; ++n) {
    // Entry n - 1 is for nutrient n. A flag of 1 takes the nutrient off the page; without an array
    // of flags all of them count as used.
    used_.push_back(!a.analysisNutrientFlags.dimensioned() || a.analysisNutrientFlags(n) != 1);
  }
  return true;
}

void ClientPrintout::chooseCustomMessages() {
  drawChoice();
  for (;;) {
    const std::string key = m_.console.readKey();
    if (key == key::kEnter) return;
    // Anything but a single character from '1' to '5' is ignored; the upper bound '1' + 5 is '6',
    // itself excluded.
    if (key.size() != 1 || key[0] < '1' || key[0] >= '1' + kCustomMessages) continue;
    const int k = key[0] - '1';
    // Key "2" gives k = 1 and index 30 - 1 + 1 = 30, which is message 31. An empty message is
    // refused here, so chosen_ never holds one.
    if (lineCount(messages_[kFirstCustomMessage - 1 + k]) == 0) {
      routines_.beep();  // nothing stored to add
      continue;
    }
    chosen_[k] = !chosen_[k];
    drawChoice();
  }
}

void ClientPrintout::drawChoice() {
  Screen& s = screen();
  routines_.titleBar();
  routines_.printAt(3, 26, "<< CLIENT PRINTOUT MESSAGES >>");
  routines_.printAt(5, 3, "Messages to add to the client printout:");
  for (int k = 0; k < kCustomMessages; ++k) {
    const MessageLines& m = messages_[kFirstCustomMessage - 1 + k];
    const std::string first =
        lineCount(m) == 0 ? "(no message stored)" : m[0].substr(0, kFirstLineWidth);
    s.locate(kFirstChoiceRow + k, 3);
    if (chosen_[k]) routines_.highlightColours();
    s.print(std::string(" ") + static_cast<char>('1' + k) + " - [" + (chosen_[k] ? "X" : " ") +
            "] " + first);
    // Reset after each row, or the highlight of a chosen message would run on into the rows below.
    routines_.normalColours();
  }
  routines_.printAt(14, 3, "Press 1 to 5 to add or remove a message, RETURN to print.");
  routines_.printAt(15, 3, "The messages on the findings of the analysis are printed in any case.");
}

void ClientPrintout::print() {
  showPrinting();
  const TypesetPage sheet = page();
  try {
    PrintJob job(m_.printer, routines_);
    // Draws the printing notice again when the job is retried.
    job.onRetry([this] { showPrinting(); });
    // A port that typesets gets the page whole and no lines; any other gets the lines and a form
    // feed. Giving up throws PrintJobAbandoned, caught below so that run() still goes on to
    // REPORTS.
    if (m_.printer.typesets()) {
      job.typeset(sheet);
    } else {
      for (const std::string& line : printedLines(sheet)) job.line(line);
      job.formFeed();  // the client's page is their own
    }
    job.end();
  } catch (const PrintJobAbandoned&) {
  }
}

TypesetPage ClientPrintout::page() const {
  const AnalysisBlock& a = m_.shared.analysis;
  const AnalysisSummary& s = file_.summary;
  ClientPageParts parts;
  // The count is held to the bounds of the array, and is 0 when there is no array, so the loop
  // cannot read past the heading lines.
  const int headings = a.headingLines.dimensioned()
                           ? std::clamp<int>(a.headingCount, 0, a.headingLines.maxIndex())
                           : 0;
  for (int i = 1; i <= headings; ++i) parts.heading.push_back(a.headingLines(i));
  parts.client = s.clientName;
  parts.date = s.dateText;
  parts.standardName = s.standardName;
  // Entry 0 is nutrient 1, the calories. They go into the opening sentence, which is why the bars
  // start at nutrient 2.
  parts.eaten = file_.totals.empty() ? 0.0f : file_.totals[0];
  parts.recommended = s.recommendedCalories;
  const int nutrients = static_cast<int>(file_.totals.size());
  auto shown = [&](int n) { return n >= 2 && n <= nutrients && used_[static_cast<size_t>(n - 1)]; };
  for (int n = 2; n <= nutrients; ++n) {
    const float standard = file_.standardValues[static_cast<size_t>(n - 1)];
    const float total = file_.totals[static_cast<size_t>(n - 1)];
    if (!shown(n)) continue;
    // A limit nutrient is measured against the most for a day, any other against its standard:
    // 2880 of 2400 gives a bar of 120 %. A limit or standard of 0 gives no bar and is never
    // divided by.
    if (isLimit(n)) {
      const float most = dayLimit(a, n);
      if (most > 0.0f) parts.limits.push_back({nutrientName(n), total / most * 100.0f});
    } else if (standard > 0.0f) {
      parts.goals.push_back({nutrientName(n), total / standard * 100.0f});
    }
  }
  parts.findings = clientFindings(a, suggestions_);
  // These functions hold `this` and `messages` points at the member, so `parts` must not outlive
  // this object; here it is used up before page() returns.
  parts.nutrientName = [this](int n) { return nutrientName(n); };
  parts.unit = [this](int n) { return unit(n); };
  parts.messages = &messages_;
  for (int k = 0; k < kCustomMessages; ++k) {
    if (chosen_[static_cast<size_t>(k)]) parts.custom.push_back(kFirstCustomMessage + k);
  }
  parts.pregnantOrLactating = s.pregnancyState == kPregnant || s.pregnancyState == kLactating;
  // Missing values are asked for only where the nutrient is shown and has a standard or a day's
  // limit above 0, so the note leaves out nutrients the client has no target for.
  parts.note = missingValuesNote(
      missingValues(a,
                    [&](int n) {
                      return shown(n) && (file_.standardValues[static_cast<size_t>(n - 1)] > 0.0f ||
                                          (isLimit(n) && dayLimit(a, n) > 0.0f));
                    }),
      parts.nutrientName);
  // 66 lines less the 3 of the title leave 63 for the page.
  return clientPage(parts, kPageLines - kTitleLines);
}

std::string ClientPrintout::nutrientName(int n) const {
  const Array2<std::string>& names = m_.shared.analysis.nutrientNames;
  // Column 1 of the names holds the full name, column 2 the short one that unit() reads. A
  // nutrient past the table is called by its number, such as "NUTRIENT 40".
  if (names.dimensioned() && n <= names.maxRow()) return trimmed(names(n, 1));
  return "NUTRIENT " + std::to_string(n);
}

// The unit of the short name ("CALCI(MG)"), for a client: "MG", "MCG".
std::string ClientPrintout::unit(int n) const {
  if (n == 1) return "KCAL";
  const Array2<std::string>& names = m_.shared.analysis.nutrientNames;
  if (!names.dimensioned() || n > names.maxRow()) return "";
  const std::string& shortName = names(n, 2);
  const size_t open = shortName.find('(');
  // With no '(' the search starts at npos and finds nothing, so the test below covers a missing
  // bracket of either kind. In "CALCI(MG)" the brackets are at 5 and 8, and the 2 characters from
  // 6 give "MG".
  const size_t close = shortName.find(')', open);
  if (open == std::string::npos || close == std::string::npos) return "";
  const std::string code = shortName.substr(open + 1, close - open - 1);
  return code == "MICG" ? "MCG" : code;
}

void ClientPrintout::showPrinting() {
  routines_.titleBar();
  routines_.printAt(12, 26, "** PRINTING CLIENT PRINTOUT **");
  m_.console.show();
}

// Waits for RETURN so the user can read the message before REPORTS takes over the screen.
void ClientPrintout::showFailure(const std::string& message) {
  routines_.titleBar();
  screen().locate(10, 1);
  routines_.beep();
  screen().print(message);
  routines_.returnWait();
}

}  // namespace tov2::advice
