// A file whose contents do not have the form its reader expects: a missing
// item, a number that is no number, a count out of range, a short record.
// Readers throw it instead of guessing; programs catch it where they catch
// DiskError and show message() framed like every other failure.
#pragma once

#include <stdexcept>
#include <string>

namespace tov2 {

class FormatError : public std::runtime_error {
 public:
  // `file` as the program named it ("NUTRIENT", "B:CONFILE"); `problem` in the
  // system's upper-case words ("COUNT ABOVE 32").
  FormatError(std::string file, std::string problem);
  const std::string& file() const { return file_; }
  const std::string& problem() const { return problem_; }
  // "** BAD DATA IN NUTRIENT - COUNT ABOVE 32 **"
  std::string message() const;

 private:
  std::string file_;
  std::string problem_;
};

}  // namespace tov2
