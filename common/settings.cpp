/*
 * Reads the program's settings from lines of the form key = value and writes them out again in the
 * same form with explanatory comments. load starts from a default Settings and overwrites what it
 * recognises, so a file that cannot be opened simply yields the defaults. The key names in load
 * and text must stay the same for written settings to be read back.
 */
#include "common/settings.h"

#include <fstream>
#include <sstream>

namespace tov2 {
namespace {

std::string trim(const std::string& s) {
  // The carriage return is included so that files with Windows line ends give clean values.
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file) {
  Settings s;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Only the first equals sign splits the line, so a printer command may contain others.
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = trim(line.substr(0, eq));
    std::string value = trim(line.substr(eq + 1));
    if (key == "colour-set") {
      s.colourSet = std::atoi(value.c_str());
    } else if (key == "printer") {
      s.printer = value;
    } else if (key == "printer-file") {
      s.printerFile = value;
    } else if (key == "printer-command") {
      s.printerCommand = value;
    } else if (key == "printer-timeout") {
      // Whole seconds; anything else keeps the default.
      const int seconds = std::atoi(value.c_str());
      if (seconds > 0) s.printerTimeout = seconds;
    } else if (key == "disk-changer") {
      // Any other word leaves the setting as it was.
      if (value == "auto") s.diskChanger = true;
      if (value == "off") s.diskChanger = false;
    }
  }
  return s;
}

std::string Settings::text() const {
  std::ostringstream out;
  out << "# Colour set of the screens: 7 monochrome, 11 colour.\n"
      << "colour-set = " << colourSet << "\n"
      << "# Printer: \"file\" appends printouts to printer-file in the workspace,\n"
      << "# \"command\" pipes each print job to printer-command.\n"
      << "printer = " << printer << "\n"
      << "printer-file = " << printerFile << "\n"
      << "printer-command = " << printerCommand << "\n"
      << "# Seconds a printer command may take for a job before it is a printer time-out.\n"
      << "printer-timeout = " << printerTimeout << "\n"
      << "# Disk changer: \"auto\" puts the one disk of the set a prompt asks\n"
      << "# for into its drive; \"off\" leaves every change to the user.\n"
      << "disk-changer = " << (diskChanger ? "auto" : "off") << "\n";
  return out.str();
}

}  // namespace tov2
