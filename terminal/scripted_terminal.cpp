/*
 * Plays a prepared list of keys, idle reads and actions to a program as its keyboard. The builder
 * calls append to one queue and return the object, so they chain; both read calls draw from its
 * front and differ only in how they treat the end of the script.
 */
#include "terminal/scripted_terminal.h"

#include "terminal/keys.h"

namespace tov2 {

ScriptedTerminal& ScriptedTerminal::key(const std::string& k) {
  script_.emplace_back(k);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::type(const std::string& text) {
  for (char c : text) script_.emplace_back(std::string(1, c));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::line(const std::string& text) {
  type(text);
  return key(key::kEnter);
}

ScriptedTerminal& ScriptedTerminal::idle(int count) {
  for (int i = 0; i < count; ++i) script_.emplace_back(Idle{});
  return *this;
}

ScriptedTerminal& ScriptedTerminal::then(std::function<void()> action) {
  script_.emplace_back(std::move(action));
  return *this;
}

std::optional<std::string> ScriptedTerminal::next() {
  while (!script_.empty()) {
    auto step = std::move(script_.front());
    // Taken off the queue before it runs, so an action may itself add steps to the script.
    script_.pop_front();
    if (auto* action = std::get_if<std::function<void()>>(&step)) {
      (*action)();
      continue;
    }
    if (std::holds_alternative<Idle>(step)) return "";
    return std::get<std::string>(step);
  }
  return std::nullopt;
}

std::string ScriptedTerminal::readKey() {
  std::optional<std::string> k = next();
  if (!k) throw ScriptExhausted();
  return *k;
}

std::string ScriptedTerminal::readKeyWithin(std::chrono::milliseconds) {
  return next().value_or("");
}

}  // namespace tov2
