/*
 * Builds both wordings of a bad-file failure, plain for what() and framed for message().
 */
#include "formats/format_error.h"

#include <utility>

namespace tov2 {

// The base is built first, so it copies both strings before the members move them away.
FormatError::FormatError(std::string file, std::string problem)
    : std::runtime_error(file + ": " + problem),
      file_(std::move(file)),
      problem_(std::move(problem)) {}

std::string FormatError::message() const {
  return "** BAD DATA IN " + file_ + " - " + problem_ + " **";
}

}  // namespace tov2
