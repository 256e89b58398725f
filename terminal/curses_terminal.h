// The real terminal: ncursesw in raw mode. Draws the screen grid with CP437
// turned into Unicode and the 16 text colours (bright ones as bold where the
// terminal has only 8, reverse video where it has none), decodes typed keys
// into the DOS key texts, and opens an overlay (the drive bay) on F10 (the
// program underneath never sees that key). A terminal smaller than 80 x 25 shows a
// request to enlarge it instead of the screen. The terminal is restored on
// exit, on SIGINT, SIGTERM and SIGHUP, and when an exception leaves the
// program; input that has ended for good is reported as an exception.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "terminal/screen.h"
#include "terminal/terminal.h"

namespace tov2 {

class CursesTerminal : public Terminal {
 public:
  // What F10 opens over the program's screen: it draws on and reads from
  // `direct`, which never offers F10 again; the program's screen is drawn
  // back when it returns.
  using Overlay = std::function<void(Terminal& direct, const Screen& under)>;

  // Takes over the terminal; throws std::runtime_error when it cannot.
  explicit CursesTerminal(Overlay overlay);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Redraws the cells that changed since the last show; nothing when the
  // screen is unchanged. Rings the bell once for every show with new bells.
  void show(const Screen& screen) override;
  // Sleeps until a key or a resize: nothing runs while the user thinks.
  std::string readKey() override;
  std::string readKeyWithin(std::chrono::milliseconds limit) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tov2
