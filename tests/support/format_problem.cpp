/*
 * Turns a reader's FormatError into text a test can compare; exceptions of other types pass
 * through.
 */
#include "tests/support/format_problem.h"

#include "formats/format_error.h"

namespace tov2::testing {

std::string formatProblem(const std::function<void()>& read) {
  try {
    read();
  } catch (const FormatError& e) {
    return e.file() + ": " + e.problem();
  }
  return "no FormatError";
}

}  // namespace tov2::testing
