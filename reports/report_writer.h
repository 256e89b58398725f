// REPORTS, the output stage of a diet analysis: the printout selection, the
// printout run (food loop, comparison with the standard, the printouts, the
// hand-over files) and the proceed options. Started by the analysis front
// end; started with mode -69 (back from the client printout) it opens the
// proceed options at once.
//
// The computations are plain functions over the analysis block
// (computations.h); each printout prints through the run's PrintJob in a
// file of its own. This class holds the screens and the state of one start.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/disk_requests.h"
#include "common/print_job.h"
#include "common/program.h"
#include "common/screen_routines.h"
#include "common/weekly_file.h"
#include "reports/computations.h"

namespace tov2::reports {

// The printouts of the selection menu, by their numbers there.
enum Printout : int {
  kSpreadsheet = 1,
  kTabular = 2,
  kGraphic = 3,
  kListOfFoods = 4,
  kSequence = 5,
  kClientPrintout = 6,
};

// The text of proceed option 1 to 8 on its menu.
const std::string& proceedItemText(int option);

class ReportWriter : public Program {
 public:
  explicit ReportWriter(Machine& machine);
  std::string run() override;

 private:
  // A failure alone on a new screen, on row 5 after a beep; waits for RETURN.
  void failureScreen(const std::string& message);
  // A disk that refused a file: the failure and what was not done, framed
  // as every message of the system, on the failure screen.
  void reportDiskFailure(const DiskError& e, const std::string& notDone);
  bool selected(Printout p) const { return selection_[static_cast<size_t>(p)] == 1; }

  // printout_menu.cpp: the selection menu, its help, the no-printouts screen.
  // Returns true when printouts are to be printed, false for the run
  // without printouts ("C").
  bool selectPrintouts();
  void drawSelectionMenu();
  void drawSelections();
  void selectionHelp();
  bool noPrintoutsScreen();  // true: back to the menu; false: "C"

  // printout_run.cpp: the fourteen steps of the run; returns the next program.
  std::string printoutRun(bool printing);
  // The status screen of a run that prints, drawn again after another
  // screen (the print error screen, a prompt of a printout).
  void showPrinting();

  // food_loop.cpp
  void foodLoop();

  // csv_export.cpp: the analysis as a CSV file in the workspace's exports.
  void exportCsv();

  // client_handoff.cpp: CPFILE, then the client printout or the proceed
  // options.
  std::string clientPrintoutHandOff();

  // proceed_options.cpp
  std::string proceedOptions();
  void drawProceedOptions();
  void drawProceedItems(int current);
  void proceedHelp();
  std::string anotherAnalysis();
  std::string exitToMasterOptions();

  // printout_steps.cpp: the printouts and the file of the run printed from
  // their own files.
  void tabularPrintout();           // run step 5
  void energyAnalyzerPrintout();    // run step 8
  void writeTabularFile();          // run step 11
  void listOfFoodsPrintout();       // run step 12
  void sequencePrintouts();         // run step 13

  // averaging.cpp, food_item_store.cpp, weekly_files.cpp: the storage options.
  void storeForAveraging();         // proceed option 1
  void processAverages();           // proceed option 3
  void clearAveragingFile();        // proceed option 4
  void storeAsFoodItem();           // proceed option 5
  void storeWeeklyData();           // proceed option 6
  void processWeeklyPrintout();     // proceed option 7

  // averaging.cpp, food_item_store.cpp, weekly_files.cpp: their pieces.
  bool storeOrGiveUp(const std::string& notDone, const std::function<void()>& store);
  bool sameClientOrAdded(const std::string& client, int nutrients);
  void printAverages(int16_t days);
  std::string askLine(int row, const std::string& prompt);
  void optionHeading(int option, int col);
  int weeklyDayCountToStore(const std::string& name, const std::string& file);
  int chooseWeeklyDays(const std::string& name, int16_t days);
  void printWeeklyChart(PrintJob& job, int n, const std::vector<WeeklyDay>& days);

  AnalysisBlock& a_;
  ScreenRoutines routines_;
  DiskRequests disks_;
  std::array<int16_t, 7> selection_{};  // selection flags 1 to 6
  std::optional<PrintJob> job_;         // the run's print job, when printing
  CalorieDistribution distribution_;
  bool storedForAveraging_ = false;
  bool storedForWeekly_ = false;
  std::vector<float> averages_;  // averaged printout: nutrients 1 to N as elements 1 to N
};

}  // namespace tov2::reports
