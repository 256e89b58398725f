// Multiple-day averaging (proceed options 1, 3 and 4): AVFILE on the program
// drive keeps the running sums of the stored days' totals, the largest
// single-food sources over the series and the last day's client data, and
// AVDAYS beside it the client and date of each stored day; the
// averaged printout prints the averages per day and the percents of the
// standard they reach; clearing starts a new series.
#include "reports/averaging.h"

#include "formats/format_error.h"
#include "formats/numbers.h"
#include "handover/averaging_file.h"
#include "handover/codes.h"
#include "reports/averaging_series.h"
#include "reports/printouts/graphic_printout.h"
#include "reports/printouts/spreadsheet.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2::reports {
namespace {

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

void MultipleDayAveraging::store() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(5, 1);
  if (c_.storedForAveraging) {
    c_.routines.beep();
    s.print("** THIS DATA HAS ALREADY BEEN STORED FOR AVERAGING **");
    c_.machine.console.pause(500);
    return;
  }
  s.printLine("Press S to store the results of this analysis for multiple-day averaging.");
  s.print("Press Q to return to the Proceed Options.");
  for (;;) {
    const std::string k = c_.machine.console.waitKey();
    if (isLetter(k, 'Q')) return;
    if (isLetter(k, 'S')) break;
  }

  const int nutrients = nutrientsInUse(c_.a);
  const AnalysisSummary today = summaryOf(c_.a);
  if (!sameClientOrAdded(today.clientName, nutrients)) return;
  std::string problem;
  // The flag is set once the day is in the file: a store that failed can
  // be tried again.
  c_.storedForAveraging = c_.storeOrGiveUp("DATA NOT STORED", [&] {
    problem.clear();
    AveragingFile series;
    try {
      series = readSeries(c_.machine.drives, c_.a.programDrivePrefix, nutrients);
    } catch (const FormatError& e) {
      // A damaged series, or one stored with another nutrient count, is
      // left as it is.
      problem = e.message();
      return;
    }
    // Whose day and which date, before the sums that count it: a store
    // tried again or cut short leaves no day named twice (the names past
    // the count are dropped) and none counted without its name.
    std::vector<AveragedDay> named = readAveragedDays(c_.machine.drives, c_.a.programDrivePrefix);
    named.resize(std::min(named.size(), static_cast<size_t>(series.days)));
    named.push_back({today.clientName, today.dateText});
    writeAveragedDays(c_.machine.drives, c_.a.programDrivePrefix, named);
    addDayToSeries(series, c_.a, today, nutrients);
    s.locate(8, 26);
    s.print("** STORING DATA FOR DAY" + plainNumber(series.days) + "**");
    c_.machine.console.show();
    writeAveragingFile(c_.machine.drives, c_.a.programDrivePrefix, series);
  });
  if (!problem.empty()) {
    c_.storedForAveraging = false;
    c_.routines.titleBar();
    s.locate(5, 1);
    c_.routines.beep();
    s.printLine(problem);
    s.print("** DATA NOT STORED **");
    c_.routines.returnWait();
  } else if (c_.storedForAveraging) {
    c_.routines.completionPause();  // the day's number is read before the menu comes back
  }
}

// A series of another client's days takes this day only on RETURN, so that
// two clients' days are not averaged by mistake. A file that cannot be read
// here is left to the store, which reports it.
bool MultipleDayAveraging::sameClientOrAdded(const std::string& client, int nutrients) {
  AveragingFile series;
  try {
    series = readSeries(c_.machine.drives, c_.a.programDrivePrefix, nutrients);
  } catch (const DiskError&) {
    return true;
  } catch (const FormatError&) {
    return true;
  }
  const std::string theirs = series.summary.clientName;
  if (series.days == 0 || upperCase(trimmed(theirs)) == upperCase(trimmed(client))) return true;
  c_.routines.beep();
  // One sentence on two rows, so that long names break between its halves.
  c_.routines.printAt(8, 1,
                      "AVFILE HOLDS " + std::to_string(series.days) +
                          (series.days == 1 ? " DAY" : " DAYS") + " OF " + theirs + " -");
  c_.routines.printAt(9, 1, "RETURN ADDS THIS DAY OF " + client + ", Q KEEPS THEM APART");
  for (;;) {
    const std::string k = c_.machine.console.waitKey();
    if (isLetter(k, 'Q')) return false;
    if (k == key::kEnter) break;
  }
  c_.routines.blankRows(8, 10);
  return true;
}

void MultipleDayAveraging::printAverages() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(8, 27);
  s.print("** PRINTING AVERAGED DATA **");
  c_.machine.console.show();
  AveragingFile series;
  std::string problem;
  try {
    series = readSeries(c_.machine.drives, c_.a.programDrivePrefix, nutrientsInUse(c_.a));
  } catch (const DiskError& e) {
    problem = diskErrorMessage(e.kind(), "NOTHING PRINTED");
  } catch (const FormatError& e) {
    problem = e.message();
  }
  if (!problem.empty() || series.days <= 0) {
    s.locate(15, 1);
    c_.routines.beep();
    s.print(problem.empty() ? "** NO DATA HAS BEEN STORED FOR AVERAGING **" : problem);
    c_.machine.console.pause(500);
    return;
  }

  averages_ = seriesAverages(series, c_.a);
  AveragedDays days;
  try {
    days = averagedDays(series.days, readAveragedDays(c_.machine.drives, c_.a.programDrivePrefix),
                        series.summary);
  } catch (const DiskError&) {
    days = averagedDays(series.days, {}, series.summary);  // the last day is known all the same
  }
  try {
    print(series.days, days);
  } catch (const PrintJobAbandoned&) {
  }
}

void MultipleDayAveraging::print(int16_t days, const AveragedDays& averaged) {
  PrintJob job(c_.machine.printer, c_.routines);
  // Named after the clients whose days it averages, not the analysis at hand.
  job.named(averagedClientsWords(averaged), "AVERAGES");
  job.text("==< MULTIPLE-DAY AVERAGE PRINTOUT >").rule(44, '=').lineEnd().lineEnd();
  for (const std::string& line : averagedDaysLines(averaged)) job.line(line);
  job.lineEnd();
  job.line("     AVERAGED TOTAL FOR EACH NUTRIENT IN THIS FORMAT:").lineEnd();
  printNamesRow(job, c_.a);
  printAmountsRow(job, c_.a, averages_);
  job.lineEnd();
  job.at(14).text("*****    PERCENTAGES AVERAGED OVER A").number(days).text("DAY PERIOD    *****");
  job.lineEnd();
  printBarGraph(job, c_.a, c_.a.standardFractions);
  printTwoThirdsList(job, c_.a, c_.a.standardFractions);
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

void MultipleDayAveraging::clear() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(5, 1);
  s.print("** ALL DATA IN THE AVERAGING FILE WILL BE LOST **");
  c_.routines.beep();
  s.locate(10, 1);
  s.print("Press RETURN to continue, or Q to abort.");
  for (;;) {
    const std::string k = c_.machine.console.waitKey();
    if (isLetter(k, 'Q')) return;
    if (k == key::kEnter) break;
  }
  s.locate(8, 25);
  s.print("** CLEARING AVERAGING FILE **");
  c_.machine.console.show();
  if (c_.storeOrGiveUp("AVERAGING FILE NOT CLEARED", [&] {
        tov2::clearAveragingFile(c_.machine.drives, c_.a.programDrivePrefix);
        writeAveragedDays(c_.machine.drives, c_.a.programDrivePrefix, {});
      })) {
    c_.storedForAveraging = false;
  }
}

}  // namespace tov2::reports
