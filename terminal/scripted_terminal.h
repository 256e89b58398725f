// The terminal of the tests: keys come from a script, and the screen is read
// straight from the grid. When a program waits for a key after the script has
// run out, readKey throws ScriptExhausted, so a test can never hang. A timed
// wait for a key (readKeyWithin) takes the script's next key, and ends
// without one at an idle read or at the end of the script.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "terminal/terminal.h"

namespace tov2 {

class ScriptExhausted : public InputEnded {
 public:
  ScriptExhausted() : InputEnded("key script ran out") {}
};

class ScriptedTerminal : public Terminal {
 public:
  // One key ("a", "\r", key::kUp ...), read at once after the one before.
  ScriptedTerminal& key(const std::string& k);
  // Each byte of the text as a key, then RETURN.
  ScriptedTerminal& line(const std::string& text);
  // Each byte of the text as a key.
  ScriptedTerminal& type(const std::string& text);
  // `count` reads that find no key waiting.
  ScriptedTerminal& idle(int count = 1);
  // Runs when the program reaches this point of the script (to look at the
  // screen, swap a disk, inject a printer fault ...).
  ScriptedTerminal& then(std::function<void()> action);

  void show(const Screen&) override { ++shows_; }
  std::string readKey() override;
  std::string readKeyWithin(std::chrono::milliseconds limit) override;

  bool finished() const { return script_.empty(); }
  long shows() const { return shows_; }

 private:
  struct Idle {};
  // The next key of the script, after the actions before it; "" for an idle
  // read, nullopt at the end.
  std::optional<std::string> next();
  std::deque<std::variant<std::string, Idle, std::function<void()>>> script_;
  long shows_ = 0;
};

}  // namespace tov2
