// REMARKS, the client printout message editor: the user picks one of the 34
// messages of MSGFIL, enters it again line by line (keeping lines with
// Ctrl-R), test-prints it and stores it. Started from the utility menu and
// returns there.
#pragma once

#include <string>

#include "formats/msgfil.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::remarks {

class MessageEditor : public Program {
 public:
  explicit MessageEditor(Machine& machine);
  std::string run() override;

 private:
  // How the line editor ended.
  enum class LineEnd { kText, kRetain, kAbort };
  // What the user chose on the message screen after the entry.
  enum class Choice { kReenter, kDone };

  // Start screen and exit (message_editor.cpp).
  bool startScreen();
  std::string exitToUtilities();
  void showFailure(const std::string& text);

  // Message menu and choice (message_menu.cpp).
  bool chooseMessage();
  void drawMessageMenu();
  bool askMessageNumber();
  void showMenuHelp();
  bool readStoredMessage();

  // Message display and line entry (line_entry.cpp).
  void editMessage();
  void showMessage();
  bool enterLines();
  LineEnd lineEditor(int row, bool mayRetain);
  void showRetainedLine(int row, const std::string& line);

  // The message screen after the entry: test print, store, re-enter
  // (message_options.cpp).
  Choice messageOptions();
  void drawOptions();
  void showOptionsHelp();
  void testPrint();
  void showPrintNotice();
  bool storeMessage();

  ScreenRoutines routines_;
  int messageNumber_ = 0;                      // n, 1 to 34
  MessageLines storedLines_ = emptyMessage();  // message n as read, then as last entered
  MessageLines newLines_ = emptyMessage();     // the lines being entered
  std::string lineText_;                       // the line editor's text
  std::string key_;                            // the last key read
};

}  // namespace tov2::remarks
