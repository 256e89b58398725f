// The print error screen: shown when the printer reports a failure, it names
// the cause (time-out, fault, out of paper), waits for the user to correct it
// and tries the same operation again. A program may also let the user give
// the print job up there. A message of the device (the first line a printer
// command wrote to its standard error) stands below the prompts. The screen is drawn under the
// program's own title bar (its Look, through its ScreenRoutines).
#pragma once

#include <functional>
#include <string>

#include "printing/printer.h"
#include "terminal/screen_routines.h"

namespace tov2 {

class PrintErrorScreen {
 public:
  // `mayGiveUp`: Q (or q) on the screen gives the job up; without it only
  // RETURN is taken and the operation is tried until the printer takes it.
  PrintErrorScreen(ScreenRoutines& routines, bool mayGiveUp);

  // Runs after RETURN, before the operation is tried again (to draw the
  // program's status screen again).
  void onRetry(std::function<void()> redraw) { onRetry_ = std::move(redraw); }

  // Carries out one printer operation; on a PrinterError shows the screen
  // and tries again. The printer takes the bytes of a failed operation or
  // none of them, so nothing is printed twice. Returns false when the user
  // gave up (the operation was not carried out).
  template <class Operation>
  bool attempt(Operation&& operation) {
    for (;;) {
      try {
        operation();
        return true;
      } catch (const PrinterError& e) {
        if (!show(e.kind(), e.detail())) return false;
        if (onRetry_) onRetry_();
      }
    }
  }

  // The screen for one failure: true when the user asks to try again, false
  // when they give up. `detail` (what the printer command said) is shown
  // below the prompts when there is one.
  bool show(PrinterErrorKind kind, const std::string& detail = "");

  // The cause line for a failure kind ("   Printer timeout").
  static std::string causeLine(PrinterErrorKind kind);
  // The device's message as shown, on row kDetailRow.
  static std::string detailLine(const std::string& detail);
  static constexpr int kDetailRow = 11;

 private:
  ScreenRoutines& routines_;
  bool mayGiveUp_;
  std::function<void()> onRetry_;
};

}  // namespace tov2
