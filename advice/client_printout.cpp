#include "advice/client_printout.h"

#include <algorithm>

#include "advice/findings.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "handover/totals_note.h"
#include "terminal/keys.h"

namespace tov2::advice {
namespace {

constexpr float kFromReports = -69.0f;

// The bars: one "*" for every 5 % of the standard, at most 30 (150 %).
constexpr int kBarCol = 20;
constexpr int kPercentPerStar = 5;
constexpr int kLongestBar = 30;
constexpr int kBarPercentCol = 53;
constexpr size_t kNameWidth = 18;

// Sodium, cholesterol and fat have limits, not goals: their lines tell
// whether the diet stayed under the limit, with no bar to fill.
constexpr std::array<int, 3> kLimits = {3, 7, 14};

// A sheet of the continuous paper, and what the printout's title (printed
// by REPORTS before it starts) takes of the first one.
constexpr int kPageLines = 66;
constexpr int kTitleLines = 3;
constexpr int kHeadingCol = 20;

constexpr int kFirstChoiceRow = 7;
constexpr size_t kFirstLineWidth = 66;

}  // namespace

ClientPrintout::ClientPrintout(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet,
                Look{.title = "Client Printout", .titleCol = 65}) {}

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
    for (int n = 1; n <= kMessageCount; ++n) messages_[n - 1] = readMessage(m_.drives, n);
  } catch (const DiskError& e) {
    showFailure(diskErrorMessage(e.kind(), "CLIENT PRINTOUT NOT PRINTED"));
    return false;
  } catch (const FormatError& e) {
    showFailure(e.message());
    return false;
  }
  used_.clear();
  for (int n = 1; n <= a.nutrientCount; ++n) {
    used_.push_back(!a.analysisNutrientFlags.dimensioned() || a.analysisNutrientFlags(n) != 1);
  }
  return true;
}

void ClientPrintout::chooseCustomMessages() {
  drawChoice();
  for (;;) {
    const std::string key = m_.console.readKey();
    if (key == key::kEnter) return;
    if (key.size() != 1 || key[0] < '1' || key[0] >= '1' + kCustomMessages) continue;
    const int k = key[0] - '1';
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
    routines_.normalColours();
  }
  routines_.printAt(14, 3, "Press 1 to 5 to add or remove a message, RETURN to print.");
  routines_.printAt(15, 3, "The messages on the findings of the analysis are printed in any case.");
}

void ClientPrintout::print() {
  showPrinting();
  try {
    PrintJob job(m_.printer, routines_);
    job.onRetry([this] { showPrinting(); });
    line_ = kTitleLines;
    printHeader(job);
    printNutrientBars(job);
    for (int n : findingsOf(file_, used_)) printMessage(job, n);
    for (int k = 0; k < kCustomMessages; ++k) {
      if (chosen_[k]) printMessage(job, kFirstCustomMessage + k);
    }
    // The bars of totals that leave foods out say so.
    for (const std::string& line : totalsNoteLines(m_.shared.analysis, [&](int n) {
           const size_t k = static_cast<size_t>(n - 1);
           return k < file_.totals.size() && k < used_.size() && used_[k] &&
                  file_.standardValues[k] > 0.0f;
         })) {
      job.line(line);
    }
    job.formFeed();  // the client's pages are their own
    job.end();
  } catch (const PrintJobAbandoned&) {
  }
}

void ClientPrintout::lineEnd(PrintJob& job) {
  job.lineEnd();
  ++line_;
}

// The practice's heading lines and the client's line, at the top of every
// page of the printout.
void ClientPrintout::printPageHeading(PrintJob& job, const std::string& more) {
  const AnalysisBlock& a = m_.shared.analysis;
  const int headings = a.headingLines.dimensioned()
                           ? std::clamp<int>(a.headingCount, 0, a.headingLines.maxIndex())
                           : 0;
  for (int i = 1; i <= headings; ++i) {
    job.at(kHeadingCol).text(a.headingLines(i));
    lineEnd(job);
  }
  if (headings > 0) lineEnd(job);
  const AnalysisSummary& s = file_.summary;
  job.text("CLIENT: " + s.clientName).at(50).text("DATE: " + s.dateText + more);
  lineEnd(job);
  lineEnd(job);
}

void ClientPrintout::printHeader(PrintJob& job) {
  const AnalysisSummary& s = file_.summary;
  printPageHeading(job, "");
  const float eaten = file_.totals.empty() ? 0.0f : file_.totals[0];
  job.text("CALORIES EATEN").at(22).masked("#####", eaten);
  lineEnd(job);
  job.text("CALORIES RECOMMENDED").at(22).masked("#####", s.recommendedCalories);
  if (s.recommendedCalories > 0.0f) {
    job.at(33).text("YOU ATE").masked("####_%",
                                      roundHalfEven(eaten / s.recommendedCalories * 100.0f));
    job.text(" OF THE CALORIES YOU NEED.");
  }
  lineEnd(job);
  lineEnd(job);
}

void ClientPrintout::printNutrientBars(PrintJob& job) {
  job.text("HOW MUCH OF THE " + file_.summary.standardName + " STANDARD YOUR DIET GAVE YOU:");
  lineEnd(job);
  lineEnd(job);
  job.at(kBarCol - 1).text("0%").at(kBarCol + 8).text("50%").at(kBarCol + 18).text("100%");
  job.at(kBarCol + 28).text("150%");
  lineEnd(job);
  job.at(kBarCol).text("+");
  for (int k = 0; k < 3; ++k) job.rule(9, '-').text("+");
  lineEnd(job);
  for (int n = 1; n <= static_cast<int>(file_.totals.size()); ++n) {
    const float standard = file_.standardValues[n - 1];
    if (!used_[n - 1] || standard <= 0.0f) continue;
    const float percent = roundHalfEven(file_.totals[n - 1] / standard * 100.0f);
    job.text(nutrientName(n).substr(0, kNameWidth)).at(kBarCol);
    if (std::find(kLimits.begin(), kLimits.end(), n) != kLimits.end()) {
      job.text(percent > 100.0f ? "OVER THE LIMIT" : "UNDER THE LIMIT");
    } else {
      job.rule(
          std::clamp(static_cast<int>(roundHalfEven(percent / kPercentPerStar)), 0, kLongestBar),
          '*');
    }
    job.at(kBarPercentCol).masked("####_%", percent);
    lineEnd(job);
  }
  lineEnd(job);
}

// A message that would run past the sheet starts the next one, under the
// heading again: no paragraph is split between two sheets.
void ClientPrintout::printMessage(PrintJob& job, int n) {
  const MessageLines& m = messages_[n - 1];
  const int lines = lineCount(m);
  if (lines == 0) return;
  if (line_ + lines + 1 > kPageLines) {  // its lines and the empty one after it
    job.formFeed();
    line_ = 0;
    printPageHeading(job, " (CONTINUED)");
  }
  for (int i = 0; i < lines; ++i) {
    job.text(m[i]);
    lineEnd(job);
  }
  lineEnd(job);
}

std::string ClientPrintout::nutrientName(int n) const {
  const Array2<std::string>& names = m_.shared.analysis.nutrientNames;
  if (names.dimensioned() && n <= names.maxRow()) return names(n, 1);
  return "NUTRIENT " + std::to_string(n);
}

void ClientPrintout::showPrinting() {
  routines_.titleBar();
  routines_.printAt(12, 26, "** PRINTING CLIENT PRINTOUT **");
  m_.console.show();
}

void ClientPrintout::showFailure(const std::string& message) {
  routines_.titleBar();
  screen().locate(10, 1);
  routines_.beep();
  screen().print(message);
  routines_.returnWait();
}

}  // namespace tov2::advice
