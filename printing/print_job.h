// The printing layer: the printer and its ports, printed pages, print jobs
// and the print error screen. It includes only the layers below it.
//
// One print job: the object a printout prints through. Every call goes to the
// printer through the print error screen, which shows the failure and tries
// the same call again after RETURN, so a job that meets a fault in the middle
// resumes where it stopped (the printer takes a call's bytes or none of them:
// nothing is lost, nothing printed twice). A user who gives up on that screen
// ends the job with PrintJobAbandoned, the one exception a printing program
// catches. end() hands the finished job to the printer port (a command port
// prints it then) and tells for a moment on the screen where it went; a job
// left without end() is ended by the destructor.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "formats/numbers.h"
#include "printing/print_error_screen.h"
#include "printing/printer.h"
#include "terminal/screen_routines.h"

namespace tov2 {

// The user gave the job up on the print error screen.
class PrintJobAbandoned : public std::exception {
 public:
  const char* what() const noexcept override { return "print job given up"; }
};

class PrintJob {
 public:
  // `mayGiveUp`: the error screen offers Q (stop printing); without it the
  // job waits until the printer takes every call.
  PrintJob(Printer& printer, ScreenRoutines& routines, bool mayGiveUp = true);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Runs after RETURN on the error screen, before the call is tried again
  // (a program draws its status screen there again).
  void onRetry(std::function<void()> redraw) { errors_.onRetry(std::move(redraw)); }

  // Text at the current column; an empty text sends nothing.
  PrintJob& text(const std::string& t);
  // "at column n": blanks up to column n (from 1); past it, a new line first.
  PrintJob& at(int column);
  PrintJob& lineEnd();
  PrintJob& line(const std::string& t) { return text(t).lineEnd(); }
  // Whole lines, each ended by CR LF, in one piece (Printer::printLines).
  PrintJob& lines(const std::string& t);
  PrintJob& formFeed();
  PrintJob& blanks(int n);
  // n copies of one character (the rules of the printouts).
  PrintJob& rule(int n, char c);
  // A value by a print mask ("###.##") and a number in the plain form.
  PrintJob& masked(std::string_view mask, float value);
  PrintJob& masked(const PrintMask& mask, float value);
  PrintJob& number(float value);
  // The job as one typeset page, for a port that sets its own type
  // (Printer::typesets()).
  PrintJob& typeset(const TypesetPage& page);
  // Asks the printer whether it is ready, sending nothing (the printer test).
  PrintJob& check();
  // Names the job's file, for a port that makes one: the client and the
  // printout ("JANE DOE", "ANALYSIS").
  PrintJob& named(const std::string& client, const std::string& printout);

  // Leaves what was printed in the port for the next program's job to go
  // on with and end (the title of a printout the next program prints).
  void handOver() {
    printer_.passJobOn();
    ended_ = true;
  }

  // Hands the job to the port. The error screen and its retry apply here too;
  // giving up there drops the job from the port (and throws
  // PrintJobAbandoned). Calling it again does nothing.
  void end();

  int column() const { return printer_.column(); }

 private:
  // The port's word on where the job went, on row kWhereRow for a moment.
  void tellWhereItWent();
  static constexpr int kWhereRow = 23;

  template <class Operation>
  PrintJob& attempt(Operation&& op) {
    if (!errors_.attempt(op)) throw PrintJobAbandoned();
    return *this;
  }

  Printer& printer_;
  ScreenRoutines& routines_;
  PrintErrorScreen errors_;
  bool ended_ = false;
  // The text of the number being printed, kept between calls so that a
  // printout of thousands of numbers formats them without allocating.
  std::string number_;
};

}  // namespace tov2
