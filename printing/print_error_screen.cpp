/*
 * Draws the print error screen from the top and then waits in a key loop, whose answer decides in
 * attempt() whether the operation runs again. With a known cause in row 6 the prompts begin in row
 * 8, while the device's message has a fixed row of its own.
 */
#include "printing/print_error_screen.h"

#include "terminal/keys.h"

namespace tov2 {

PrintErrorScreen::PrintErrorScreen(ScreenRoutines& routines, bool mayGiveUp)
    : routines_(routines), mayGiveUp_(mayGiveUp) {}

std::string PrintErrorScreen::causeLine(PrinterErrorKind kind) {
  switch (kind) {
    case PrinterErrorKind::kTimeOut: return "   Printer timeout";
    case PrinterErrorKind::kFault: return "   Printer fault";
    case PrinterErrorKind::kOutOfPaper: return "   Printer out of paper";
  }
  return "";
}

std::string PrintErrorScreen::detailLine(const std::string& detail) {
  // Foreign text on a CP437 screen: plain characters only, within the row.
  std::string line = "   ";
  for (char c : detail) {
    if (line.size() >= static_cast<size_t>(kCols) - 1) break;
    const auto b = static_cast<unsigned char>(c);
    line += (b >= 32 && b < 127) ? c : '?';
  }
  return line;
}

bool PrintErrorScreen::show(PrinterErrorKind kind, const std::string& detail) {
  Screen& s = routines_.screen();
  routines_.titleBar();
  s.locate(5, 1);
  s.printLine("** ERROR DURING PRINT **");
  std::string cause = causeLine(kind);
  if (!cause.empty()) s.printLine(cause);
  s.newLine();
  s.print("< Correct problem then press RETURN >");
  routines_.beep();
  if (mayGiveUp_) {
    s.newLine();
    s.print("< Or press Q to stop printing >");
  }
  if (!detail.empty()) {
    s.locate(kDetailRow, 1);
    s.print(detailLine(detail));
  }
  for (;;) {
    // Any other key is read and dropped, Q too when giving up is not offered.
    std::string k = routines_.console().readKey();
    if (k == key::kEnter) return true;
    if (mayGiveUp_ && isLetter(k, 'Q')) return false;
  }
}

}  // namespace tov2
