// What the screens of the output stage share: the machine and its screen
// routines, the disk requests, the analysis block, the printouts selected,
// the run's print job and what this start has stored, and the pieces several
// screens draw: a failure alone on a screen, the printing status, the retry
// of a store a disk refused.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "printing/print_job.h"
#include "reports/computations.h"
#include "system/disk_requests.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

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

class ReportContext {
 public:
  explicit ReportContext(Machine& machine);
  ReportContext(const ReportContext&) = delete;
  ReportContext& operator=(const ReportContext&) = delete;

  Machine& machine;
  AnalysisBlock& a;
  ScreenRoutines routines;
  DiskRequests disks;
  std::array<int16_t, 7> selection{};  // selection flags 1 to 6
  std::optional<PrintJob> job;         // the run's print job, when printing
  bool storedForAveraging = false;
  bool storedForWeekly = false;
  // The user gave up waiting for TOV2 disk 1 after the printouts: the run's
  // files of the program disk are not stored.
  bool programDiskGivenUp = false;

  Screen& screen() { return machine.console.screen(); }
  bool selected(Printout p) const { return selection[static_cast<size_t>(p)] == 1; }

  // A failure alone on a new screen, on row 5 after a beep; waits for RETURN.
  void failureScreen(const std::string& message);
  // A disk that refused a file: the failure and what was not done, framed
  // as every message of the system, on the failure screen.
  void reportDiskFailure(const DiskError& e, const std::string& notDone);
  // The status screen of a run that prints, drawn again after another
  // screen (the print error screen, a prompt of a printout).
  void showPrinting();
  // "** PRINTING IN PROGRESS **" on row 20 of the screen as it stands.
  void printingNotice();
  // Prints on the run's job, when there is one, the piece of the printout
  // run that begins at selection menu number `from` (`piece`, when not a
  // printout of the menu, names it). A user who gives the job up on the
  // print error screen ends the printing of the run there: the job is
  // dropped, a failure screen names what is not printed (the piece and the
  // selected printouts after it), and the run goes on without a job.
  void printPart(int from, const std::function<void(PrintJob&)>& print,
                 const std::string& piece = "");
  // Runs `store` until it succeeds (true) or, after a disk refused it, the
  // user gives up with Q (false); RETURN tries again.
  bool storeOrGiveUp(const std::string& notDone, const std::function<void()>& store);
};

}  // namespace tov2::reports
