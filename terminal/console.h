// What a program talks to the user through: the screen grid, the keyboard of
// the terminal backend and the pauses. Every key read first shows the screen.
#pragma once

#include <functional>
#include <string>

#include "terminal/clock.h"
#include "terminal/screen.h"
#include "terminal/terminal.h"

namespace tov2 {

class Console {
 public:
  Console(Terminal& terminal, Clock& clock) : terminal_(terminal), clock_(clock) {}

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // One read of the keyboard with the screen shown: a key, or "" when the
  // wait ended without one (see Terminal::readKey).
  std::string readKey();
  // Blocks until a key arrives; returns it.
  std::string waitKey();
  // Line entry: echoes what is typed at the cursor, backspace rubs out the
  // last character, RETURN ends the line and moves to the next row. Extended
  // and control keys are ignored. At most maxLength characters are taken.
  // `beforeFirst` runs once, before the first typed character is echoed (to
  // blank an old value shown in the entry field); it must leave the cursor
  // where it found it.
  std::string readLine(int maxLength = 254, const std::function<void()>& beforeFirst = {});
  // A counted pause with the screen shown. A key typed meanwhile ends it and
  // is used up: it only meant "go on".
  void pause(int steps);
  // The same pause, and the key that ended it ("" when none came).
  std::string keyWithin(int steps);
  // Shows the screen now (before a long operation).
  void show() { terminal_.show(screen_); }

 private:
  Terminal& terminal_;
  Clock& clock_;
  Screen screen_;
};

}  // namespace tov2
