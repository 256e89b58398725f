// The terminal layer, the lowest of the shared code: the screen grid, the
// CP437 code page and text rules, keys, the console, the clock and the screen
// routines. It includes nothing of the other layers.
//
// The seam between the programs' screen and keyboard and whatever shows them:
// the ncurses terminal when a user runs the system, a script under test.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace tov2 {

class Screen;

// The keyboard is gone for good (input closed, or a test's key script used
// up). Nothing can go on, so this ends the run instead of a fault's notice.
class InputEnded : public std::runtime_error {
 public:
  explicit InputEnded(const std::string& what) : std::runtime_error(what) {}
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Makes the terminal show the screen as it stands (cells, colours, cursor).
  virtual void show(const Screen& screen) = 0;
  // Waits for a key. Returns one byte for an ordinary key, or byte 0 and a
  // scan code for an extended key; "" when the wait ended without a key for
  // the program (the terminal was resized, the drive bay was used, a test's
  // idle read).
  virtual std::string readKey() = 0;
  // Waits at most `limit` for a key and takes it (a timed notice that a key
  // ends); "" when none came in time.
  virtual std::string readKeyWithin(std::chrono::milliseconds limit) = 0;
};

}  // namespace tov2
