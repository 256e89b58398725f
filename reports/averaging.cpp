// Multiple-day averaging (proceed options 1, 3 and 4): AVFILE on the program
// drive keeps the running sums of the stored days' totals, the largest
// single-food sources over the series and the last day's client data; the
// averaged printout prints the averages per day and the percents of the
// standard they reach; clearing starts a new series.
#include "common/averaging_file.h"
#include "common/codes.h"
#include "common/format_error.h"
#include "common/keys.h"
#include "common/numbers.h"
#include "common/text.h"
#include "reports/graphic_printout.h"
#include "reports/report_writer.h"
#include "reports/spreadsheet.h"

namespace tov2::reports {
namespace {

// The stored source stays unless today's amount is greater: an equal amount
// keeps the older food.
void keepLarger(LargestSource& stored, const LargestSource& today) {
  if (today.amount > stored.amount) stored = today;
}

// AVFILE as it stands. No file at all (never cleared on this disk) is an
// empty series, like the cleared file.
AveragingFile readSeries(const Drives& drives, const std::string& prefix, int nutrients) {
  try {
    return readAveragingFile(drives, prefix, nutrients);
  } catch (const DiskError& e) {
    if (e.kind() != DiskErrorKind::kFileNotFound) throw;
    return AveragingFile{};
  }
}

}  // namespace

bool ReportWriter::storeOrGiveUp(const std::string& notDone, const std::function<void()>& store) {
  for (;;) {
    try {
      store();
      return true;
    } catch (const DiskError& e) {
      routines_.titleBar();
      screen().locate(5, 1);
      routines_.beep();
      screen().print(diskErrorMessage(e.kind(), notDone));
      screen().locate(7, 1);
      screen().print("Press RETURN to try again, or Q to return to the Proceed Options.");
      for (;;) {
        const std::string k = m_.console.waitKey();
        if (isLetter(k, 'Q')) return false;
        if (k == key::kEnter) break;
      }
    }
  }
}

void ReportWriter::storeForAveraging() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(5, 1);
  if (storedForAveraging_) {
    routines_.beep();
    s.print("** THIS DATA HAS ALREADY BEEN STORED FOR AVERAGING **");
    m_.console.pause(500);
    return;
  }
  s.printLine("Press S to store the results of this analysis for multiple-day averaging.");
  s.print("Press Q to return to the Proceed Options.");
  for (;;) {
    const std::string k = m_.console.waitKey();
    if (isLetter(k, 'Q')) return;
    if (isLetter(k, 'S')) break;
  }

  const int nutrients = nutrientsInUse(a_);
  const AnalysisSummary today = summaryOf(a_);
  if (!sameClientOrAdded(today.clientName, nutrients)) return;
  std::string problem;
  // The flag is set once the day is in the file: a store that failed can
  // be tried again.
  storedForAveraging_ = storeOrGiveUp("DATA NOT STORED", [&] {
    problem.clear();
    AveragingFile series;
    try {
      series = readSeries(m_.drives, a_.programDrivePrefix, nutrients);
    } catch (const FormatError& e) {
      // A damaged series, or one stored with another nutrient count, is
      // left as it is.
      problem = e.message();
      return;
    }
    series.days = static_cast<int16_t>(series.days + 1);
    s.locate(8, 26);
    s.print("** STORING DATA FOR DAY" + plainNumber(series.days) + "**");
    m_.console.show();
    if (series.days == 1) {
      series.sums.assign(static_cast<size_t>(nutrients), 0.0f);
      series.summary = AnalysisSummary{};
    }
    for (int n = 1; n <= nutrients; ++n) series.sums[static_cast<size_t>(n - 1)] += a_.nutrientTotals(n);
    series.standardValues = valuesOf(a_.standardValues, nutrients);
    LargestSource sodium = series.summary.sodium;
    LargestSource cholesterol = series.summary.cholesterol;
    LargestSource fat = series.summary.fat;
    keepLarger(sodium, today.sodium);
    keepLarger(cholesterol, today.cholesterol);
    keepLarger(fat, today.fat);
    const bool alcohol =
        today.alcoholFlag == kHasAlcohol || series.summary.alcoholFlag == kHasAlcohol;
    series.summary = today;
    series.summary.sodium = sodium;
    series.summary.cholesterol = cholesterol;
    series.summary.fat = fat;
    series.summary.alcoholFlag = alcohol ? kHasAlcohol : kNoAlcohol;
    writeAveragingFile(m_.drives, a_.programDrivePrefix, series);
  });
  if (!problem.empty()) {
    storedForAveraging_ = false;
    routines_.titleBar();
    s.locate(5, 1);
    routines_.beep();
    s.printLine(problem);
    s.print("** DATA NOT STORED **");
    routines_.returnWait();
  } else if (storedForAveraging_) {
    routines_.completionPause();  // the day's number is read before the menu comes back
  }
}

// A series of another client's days takes this day only on RETURN, so that
// two clients' days are not averaged by mistake. A file that cannot be read
// here is left to the store, which reports it.
bool ReportWriter::sameClientOrAdded(const std::string& client, int nutrients) {
  AveragingFile series;
  try {
    series = readSeries(m_.drives, a_.programDrivePrefix, nutrients);
  } catch (const DiskError&) {
    return true;
  } catch (const FormatError&) {
    return true;
  }
  const std::string theirs = series.summary.clientName;
  if (series.days == 0 || upperCase(trimmed(theirs)) == upperCase(trimmed(client))) return true;
  routines_.beep();
  // One sentence on two rows, so that long names break between its halves.
  routines_.printAt(8, 1, "AVFILE HOLDS " + std::to_string(series.days) +
                              (series.days == 1 ? " DAY" : " DAYS") + " OF " + theirs + " -");
  routines_.printAt(9, 1, "RETURN ADDS THIS DAY OF " + client + ", Q KEEPS THEM APART");
  for (;;) {
    const std::string k = m_.console.waitKey();
    if (isLetter(k, 'Q')) return false;
    if (k == key::kEnter) break;
  }
  routines_.blankRows(8, 10);
  return true;
}

void ReportWriter::processAverages() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(8, 27);
  s.print("** PRINTING AVERAGED DATA **");
  m_.console.show();
  AveragingFile series;
  std::string problem;
  try {
    series = readSeries(m_.drives, a_.programDrivePrefix, nutrientsInUse(a_));
  } catch (const DiskError& e) {
    problem = diskErrorMessage(e.kind(), "NOTHING PRINTED");
  } catch (const FormatError& e) {
    problem = e.message();
  }
  if (!problem.empty() || series.days <= 0) {
    s.locate(15, 1);
    routines_.beep();
    s.print(problem.empty() ? "** NO DATA HAS BEEN STORED FOR AVERAGING **" : problem);
    m_.console.pause(500);
    return;
  }

  const float days = series.days;
  averages_.assign(AnalysisBlock::kMaxNutrients + 1, 0.0f);
  for (int n = 1; n <= nutrientsInUse(a_); ++n) {
    const float average = series.sums[static_cast<size_t>(n - 1)] / days;
    averages_[static_cast<size_t>(n)] = average;
    // Calories against the recommended calories of this analysis, the rest
    // against its standard; a standard value of 0 (or no recommended
    // calories) leaves the fraction as it was.
    const float standard = n == kCalories ? a_.recommendedCalories : a_.standardValues(n);
    if (standard != -1.0f && standard != 0.0f) a_.standardFractions(n) = average / standard;
  }
  try {
    printAverages(series.days);
  } catch (const PrintJobAbandoned&) {
  }
}

void ReportWriter::printAverages(int16_t days) {
  PrintJob job(m_.printer, routines_);
  job.named(a_.clientName, "AVERAGES");
  job.text("==< MULTIPLE-DAY AVERAGE PRINTOUT >").rule(44, '=').lineEnd().lineEnd().lineEnd();
  job.line("     AVERAGED TOTAL FOR EACH NUTRIENT IN THIS FORMAT:").lineEnd();
  printNamesRow(job, a_);
  printAmountsRow(job, a_, averages_);
  job.lineEnd();
  job.at(14).text("*****    PERCENTAGES AVERAGED OVER A").number(days).text("DAY PERIOD    *****");
  job.lineEnd();
  printBarGraph(job, a_, a_.standardFractions);
  printTwoThirdsList(job, a_, a_.standardFractions);
  job.lineEnd().at(20).text("AVERAGE CONSUMED PER DAY OF THE FOLLOWING:").lineEnd().lineEnd();
  const struct {
    const char* label;
    int nutrient;
    const char* unit;
  } lines[] = {{"PROTEIN      - ", kProtein, " GRAMS"},
               {"FAT          - ", kFat, " GRAMS"},
               {"CARBOHYDRATE - ", kCarbohydrate, " GRAMS"},
               {"CHOLESTEROL  - ", kCholesterol, " MILLIGRAMS"},
               {"SODIUM       - ", kSodium, " MILLIGRAMS"},
               {"CALORIES     - ", kCalories, ""}};
  for (const auto& l : lines) {
    job.at(25).text(l.label).masked("#####.#", averages_[static_cast<size_t>(l.nutrient)]);
    job.text(l.unit).lineEnd();
  }
  job.lineEnd().lineEnd().lineEnd();
  job.end();
}

void ReportWriter::clearAveragingFile() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(5, 1);
  s.print("** ALL DATA IN THE AVERAGING FILE WILL BE LOST **");
  routines_.beep();
  s.locate(10, 1);
  s.print("Press RETURN to continue, or Q to abort.");
  for (;;) {
    const std::string k = m_.console.waitKey();
    if (isLetter(k, 'Q')) return;
    if (k == key::kEnter) break;
  }
  s.locate(8, 25);
  s.print("** CLEARING AVERAGING FILE **");
  m_.console.show();
  if (storeOrGiveUp("AVERAGING FILE NOT CLEARED",
                    [&] { tov2::clearAveragingFile(m_.drives, a_.programDrivePrefix); })) {
    storedForAveraging_ = false;
  }
}

}  // namespace tov2::reports
