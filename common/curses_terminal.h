// The real terminal: ncursesw in raw mode. Draws the screen grid with CP437
// turned into Unicode and the 16 text colours, decodes typed keys into the DOS
// key texts, and offers the drive bay on F10 (the program underneath never
// sees that key). The terminal is restored on exit, on SIGINT, SIGTERM and
// SIGHUP, and when an exception leaves the program.
#pragma once

#include <memory>
#include <string>

#include "common/drives.h"
#include "common/terminal.h"

namespace tov2 {

class CursesTerminal : public Terminal {
 public:
  explicit CursesTerminal(Drives& drives);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const Screen& screen) override;
  std::string readKey() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tov2
