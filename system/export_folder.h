// Export files as files of a folder of the workspace (<workspace>/exports),
// made when the first is stored. Each is written whole under a temporary
// name and put in place only where no file of its name stands.
#pragma once

#include <string>

#include "system/export_files.h"

namespace tov2 {

class ExportFolder : public ExportFiles {
 public:
  // `folder` the host folder; `shownAs` its name as placeOf tells it.
  ExportFolder(std::string folder, std::string shownAs)
      : folder_(std::move(folder)), shownAs_(std::move(shownAs)) {}
  ExportWritten write(const std::string& name, const std::string& text) override;
  std::string placeOf(const std::string& name) const override { return shownAs_ + "/" + name; }

 private:
  std::string folder_;
  std::string shownAs_;
  bool cleared_ = false;
};

}  // namespace tov2
