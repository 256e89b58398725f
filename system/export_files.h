// The files a run writes for other programs to open (the CSV export of each
// analysis): whole texts stored by name, the one way a program writes them.
// An export is never replaced: another one of the same name is stored under
// the next free name, and the caller tells the user the name it got.
#pragma once

#include <string>

namespace tov2 {

// What became of one export.
struct ExportWritten {
  std::string name;     // the name it was stored under
  std::string failure;  // why it was not stored, in capitals; empty when it was
  bool stored() const { return failure.empty(); }
};

class ExportFiles {
 public:
  virtual ~ExportFiles() = default;
  // Stores the file whole under `name`, or, when a file of that name is
  // there, under the first free "NAME-2.csv", "NAME-3.csv" and on.
  virtual ExportWritten write(const std::string& name, const std::string& text) = 0;
  // Where a file of that name goes, as the user finds it ("exports/NAME").
  virtual std::string placeOf(const std::string& name) const = 0;
};

// "exports/NAME CANNOT BE WRITTEN: NO SPACE LEFT ON DEVICE".
std::string exportFailureText(const ExportFiles& exports, const ExportWritten& written);

}  // namespace tov2
