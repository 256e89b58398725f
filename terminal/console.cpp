/*
 * Shows the screen before every read or pause, so that what was printed is visible while the user
 * is waited for. readLine takes its keys from waitKey, which repeats readKey until a key comes.
 */
#include "terminal/console.h"

#include "terminal/keys.h"

namespace tov2 {

std::string Console::readKey() {
  terminal_.show(screen_);
  return terminal_.readKey();
}

std::string Console::waitKey() {
  for (;;) {
    std::string k = readKey();
    if (!k.empty()) return k;
  }
}

std::string Console::readLine(int maxLength, const std::function<void()>& beforeFirst) {
  std::string line;
  bool typed = false;
  for (;;) {
    std::string k = waitKey();
    if (k.size() != 1) continue;  // extended keys
    char c = k[0];
    if (c == key::kReturn) {
      screen_.newLine();
      return line;
    }
    if (c == key::kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      int row = screen_.row();
      int col = screen_.col() - 1;
      // The character erased stood in the last column of the row above, where the line had
      // wrapped.
      if (col < 1) {
        col = kCols;
        row = row > 1 ? row - 1 : 1;
      }
      screen_.locate(row, col);
      screen_.print(" ");
      // Printing the blank moved the cursor on, so it is put back.
      screen_.locate(row, col);
      continue;
    }
    if (static_cast<unsigned char>(c) < 32 || c == 127) continue;
    if (static_cast<int>(line.size()) >= maxLength) continue;
    // Called once, before the first accepted character is echoed; erasing the line does not bring
    // it back.
    if (!typed && beforeFirst) beforeFirst();
    typed = true;
    line += c;
    screen_.print(std::string(1, c));
  }
}

void Console::pause(int steps) {
  terminal_.show(screen_);
  const std::chrono::milliseconds length = clock_.pause(steps);
  // A key ends the pause and is dropped. A pause of no length reads nothing, so under TestClock
  // scripted keys are left for the next read.
  if (length.count() > 0) terminal_.readKeyWithin(length);
}

std::string Console::keyWithin(int steps) {
  terminal_.show(screen_);
  return terminal_.readKeyWithin(clock_.pause(steps));
}

}  // namespace tov2
