// The user's settings of a workspace (<workspace>/settings): lines of
// "key = value", "#" starting a comment. A missing file gives the defaults;
// a key the table below does not know, or a value its key does not take, is
// refused with the line named, never replaced by the default in silence.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tov2 {

struct Settings {
  int colourSet = 7;                        // colour-set
  std::string printer = "file";             // printer
  std::string printerFile = "PRINTER.TXT";  // printer-file
  std::string printerCommand = "lp";        // printer-command
  int printerTimeout = 30;                  // printer-timeout: seconds a command may take
  std::string printerPdfOpen;               // printer-pdf-open: run on each PDF, or none
  std::string paper = "letter";             // paper: letter or a4, the sheet of a PDF
  bool diskChanger = true;                  // disk-changer: "auto" (true) or "off"
  // heading, one line each: the practice's name and address lines printed at
  // the top of every analysis print job, at most kMaxHeadingLines.
  std::vector<std::string> headings;
  static constexpr size_t kMaxHeadingLines = 10;
  static constexpr size_t kMaxHeadingWidth = 79;

  // Throws SettingsError for a line it cannot take or a file that cannot be
  // read; a missing file gives the defaults.
  static Settings load(const std::string& file);
  // Reads the text of a settings file; `where` names it in errors.
  static Settings parse(const std::string& text, const std::string& where);
  // The text of a settings file holding these values, each key with its help.
  std::string text() const;
};

// A line of a settings file that cannot be taken: "settings, line 3: unknown
// key "colour"".
class SettingsError : public std::runtime_error {
 public:
  explicit SettingsError(const std::string& what) : std::runtime_error(what) {}
};

// One key of the settings file. A new setting is one entry of the table in
// settings.cpp (and its member above).
struct SettingKey {
  const char* name;
  const char* help;  // the values it takes and what they do, one line
  // Stores the value; false when the key does not take it.
  bool (*take)(Settings& settings, const std::string& value);
  // The value as the settings file writes it; for a repeated key every value,
  // one a line.
  std::string (*show)(const Settings& settings);
  // A key that may stand on several lines, each adding a value.
  bool repeated = false;
};

const std::vector<SettingKey>& settingKeys();

// The keys with their help, one a line, for "tov2 --help".
std::string settingsHelp();

}  // namespace tov2
