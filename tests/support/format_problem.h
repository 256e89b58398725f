// For the damaged-file tests: what a reader reported.
#pragma once

#include <functional>
#include <string>

namespace tov2::testing {

// "FILE: PROBLEM" of the FormatError that `read` throws, or "no FormatError".
std::string formatProblem(const std::function<void()>& read);

}  // namespace tov2::testing
