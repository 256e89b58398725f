// A typed or loaded value after its check: the value taken, or the reason it
// is refused in the words of the screen's messages.
#pragma once

#include <string>
#include <utility>

namespace tov2 {

template <class T>
struct Checked {
  T value{};
  std::string error;  // empty when the value is taken
  bool ok() const { return error.empty(); }
};

template <class T>
Checked<T> refused(std::string why) {
  Checked<T> c;
  c.error = std::move(why);
  return c;
}

template <class T>
Checked<T> taken(T value) {
  Checked<T> c;
  c.value = std::move(value);
  return c;
}

}  // namespace tov2
