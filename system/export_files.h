// The files a run writes for other programs to open (the CSV export of each
// analysis): whole texts stored by name, the one way a program writes them.
#pragma once

#include <string>

namespace tov2 {

class ExportFiles {
 public:
  virtual ~ExportFiles() = default;
  // Stores the file whole, replacing one of the same name in one step; false
  // when it cannot be written (an old file is then as it was).
  virtual bool write(const std::string& name, const std::string& text) = 0;
  // Where a file of that name goes, as the user finds it ("exports/NAME").
  virtual std::string placeOf(const std::string& name) const = 0;
};

}  // namespace tov2
