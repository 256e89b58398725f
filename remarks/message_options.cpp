// The message screen after the entry: P test-prints the lines, S stores
// them in MSGFIL, R enters the message again, Q goes back to the menu.
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "printing/print_job.h"
#include "remarks/message_editor.h"

namespace tov2::remarks {

MessageEditor::Choice MessageEditor::messageOptions() {
  drawOptions();
  for (;;) {
    key_ = m_.console.readKey();
    if (isLetter(key_, 'R')) return Choice::kReenter;
    if (isLetter(key_, 'Q')) return Choice::kDone;
    if (isLetter(key_, 'S')) {
      if (storeMessage()) return Choice::kDone;
      drawOptions();
    } else if (isLetter(key_, 'P')) {
      testPrint();
      drawOptions();
    } else if (isLetter(key_, 'H')) {
      showOptionsHelp();
      drawOptions();
    }
  }
}

void MessageEditor::drawOptions() {
  Screen& s = screen();
  showMessage();
  s.locate(15, 1);
  s.printLine("Press P to test print this message.");
  s.printLine("Press S to store this message.");
  s.printLine("Press R to re-enter this message.");
  s.printLine("Press Q to return to the Message Menu.");
  s.printLine("< H >");
}

void MessageEditor::showOptionsHelp() {
  routines_.helpScreen({
      "Pressing P will cause the message you have edited to be printed on the printer. "
      "The printer MUST be on for this option to work.  You may test print a message   "
      "as often as you like without affecting the stored version.",
      "",
      "Pressing S will cause the message you have edited to be stored for use by the   "
      "Client Printout software.  When you press S, the stored version of the message  "
      "will be deleted and your edited version will be stored in its place.",
      "",
      "Pressing R will allow you to re-enter the entire message.  You may re-enter a   "
      "message as often as necessary.  The stored version will change ONLY when you    "
      "press S.",
      "",
      "Pressing Q will cause you to return to the Message Menu.  If you press Q without"
      "previously pressing S, the stored original message will not be changed.  You    "
      "must press S before pressing Q to store your edited message.",
      "",
  });
}

// Prints the new lines up to the end mark, one printer line each. A printer
// failure shows the print error screen: after RETURN the printing goes on
// where it stopped; Q gives the test print up (nothing stored is touched).
void MessageEditor::testPrint() {
  showPrintNotice();
  try {
    PrintJob job(m_.printer, routines_);
    job.onRetry([this] {
      drawOptions();
      showPrintNotice();
    });
    const int count = lineCount(newLines_);
    for (int i = 0; i < count; ++i) job.line(newLines_[i]);
    job.end();
    // A printer that takes the job at once would leave the notice no time
    // to be read; it stays about a second, so the user sees it was printed.
    routines_.completionPause();
  } catch (const PrintJobAbandoned&) {
  }
}

// The screen while the printer works, again after a print error screen.
void MessageEditor::showPrintNotice() {
  screen().locate(22, 1);
  screen().print("** TEST PRINT **");
  m_.console.show();
}

// Writes the new lines as record n; true when stored (back to the menu).
// When the message cannot be stored, a notice, and the lines stay on the
// screen so that the user can try again.
bool MessageEditor::storeMessage() {
  routines_.titleBar();
  screen().locate(8, 1);
  screen().print("** STORING NEW MESSAGE " + plainNumber(static_cast<float>(messageNumber_)) +
                 " **");
  m_.console.show();
  try {
    writeMessage(m_.drives, messageNumber_, newLines_);
    routines_.completionPause();  // the notice is the user's one sign it was stored
    return true;
  } catch (const DiskError& e) {
    showFailure(diskErrorMessage(e.kind(), "MESSAGE NOT STORED"));
  } catch (const FormatError&) {
    showFailure("** MESSAGE TOO LONG TO STORE **");
  }
  return false;
}

}  // namespace tov2::remarks
