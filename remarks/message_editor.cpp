#include "remarks/message_editor.h"

#include "system/program_looks.h"
#include "terminal/keys.h"

namespace tov2::remarks {

MessageEditor::MessageEditor(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet,
                programLook(ProgramLook::kMessageEditor)) {}

std::string MessageEditor::run() {
  if (startScreen()) {
    while (chooseMessage()) editMessage();
  }
  return exitToUtilities();
}

// True when the user goes on to the messages, false when Q leaves at once.
bool MessageEditor::startScreen() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(8, 1);
  s.printLine("   Press RETURN to begin editing Client Printout Messages, or");
  s.printLine("   Press Q to exit to the Utility Options.");
  for (;;) {
    key_ = m_.console.readKey();
    if (isLetter(key_, 'Q')) return false;
    if (key_ == key::kEnter) return true;
  }
}

std::string MessageEditor::exitToUtilities() {
  routines_.exitingScreen();
  return "UTILMENU";
}

// A failure of the disk or of the file, framed like every message of the
// system, below the status line of row 8; waits for RETURN.
void MessageEditor::showFailure(const std::string& text) {
  Screen& s = screen();
  s.locate(10, 1);
  routines_.beep();
  s.print(text);
  routines_.returnWait();
}

}  // namespace tov2::remarks
