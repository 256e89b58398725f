// The user's settings of a workspace (<workspace>/settings), lines of
// "key = value": the colour set (7 or 11), the printer target and the disk
// changer. Unknown
// keys are kept but ignored; a missing file gives the defaults.
#pragma once

#include <filesystem>
#include <string>

namespace tov2 {

struct Settings {
  int colourSet = 7;                        // colour-set: 7 monochrome, 11 colour
  std::string printer = "file";             // printer: "file" or "command"
  std::string printerFile = "PRINTER.TXT";  // printer-file: in the workspace
  std::string printerCommand = "lp";        // printer-command: for "command"
  int printerTimeout = 30;                  // printer-timeout: seconds a command may take
  bool diskChanger = true;                  // disk-changer: "auto" (true) or "off"

  static Settings load(const std::filesystem::path& file);
  // The text of a settings file holding these values, with comments.
  std::string text() const;
};

}  // namespace tov2
