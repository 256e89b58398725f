/*
 * Reads and writes the settings through one table, in which each key has its help, a function that
 * checks and stores a value, and one that gives the value back as text. load fetches the file and
 * passes its text to parse, which starts from the defaults and applies the lines in order. text
 * and settingsHelp walk the same table, so a key added there is read, written and explained
 * without further code.
 */
#include "system/settings.h"

#include <cerrno>
#include <sstream>

#include "disks/host_file.h"
#include "formats/key_value.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

// The order here is the order of the written file and of the help. Each take function checks
// before it stores, so a refused value leaves the settings as they were.
const std::vector<SettingKey> kKeys = {
    {"colour-set", "7 or 11: the screens in monochrome (7) or in colour (11)",
     [](Settings& s, const std::string& v) {
       // Compared as text, so "07" or "11.0" is refused.
       if (v != "7" && v != "11") return false;
       s.colourSet = v == "7" ? 7 : 11;
       return true;
     },
     [](const Settings& s) { return std::to_string(s.colourSet); }},
    {"printer",
     "file, command or pdf: printouts appended to printer-file, each print job piped to "
     "printer-command, or each made a PDF in printouts/",
     [](Settings& s, const std::string& v) {
       if (v != "file" && v != "command" && v != "pdf") return false;
       s.printer = v;
       return true;
     },
     [](const Settings& s) { return s.printer; }},
    {"printer-file", "the file printouts are appended to, from the workspace folder",
     [](Settings& s, const std::string& v) {
       if (v.empty()) return false;
       s.printerFile = v;
       return true;
     },
     [](const Settings& s) { return s.printerFile; }},
    {"printer-command", "the command each print job is piped to (for example lp)",
     [](Settings& s, const std::string& v) {
       if (v.empty()) return false;
       s.printerCommand = v;
       return true;
     },
     [](const Settings& s) { return s.printerCommand; }},
    {"printer-timeout",
     "1 to 3600: seconds a printer command may take for a job before it is a "
     "printer time-out",
     [](Settings& s, const std::string& v) {
       // Only one to four digits reach stoi, which therefore cannot throw or meet a sign. "0030"
       // is taken as 30; "9999" gets through here and is refused by the range below.
       if (v.empty() || v.size() > 4 || v.find_first_not_of("0123456789") != std::string::npos) {
         return false;
       }
       int seconds = std::stoi(v);
       if (seconds < 1 || seconds > 3600) return false;
       s.printerTimeout = seconds;
       return true;
     },
     [](const Settings& s) { return std::to_string(s.printerTimeout); }},
    {"printer-pdf-open", "a command run on each PDF made (for example xdg-open), or nothing",
     [](Settings& s, const std::string& v) {
       // Any value is taken, the empty one too, since that means no command is run.
       s.printerPdfOpen = v;
       return true;
     },
     [](const Settings& s) { return s.printerPdfOpen; }},
    {"paper", "letter or a4: the sheet each page of a PDF is made on",
     [](Settings& s, const std::string& v) {
       if (v != "letter" && v != "a4") return false;
       s.paper = v;
       return true;
     },
     [](const Settings& s) { return s.paper; }},
    {"disk-changer",
     "auto or off: a prompt for a TOV2 disk puts the one disk of that number into "
     "its drive (auto), or leaves every change to the user (off)",
     [](Settings& s, const std::string& v) {
       if (v != "auto" && v != "off") return false;
       s.diskChanger = v == "auto";
       return true;
     },
     [](const Settings& s) { return std::string(s.diskChanger ? "auto" : "off"); }},
    {"heading",
     "a line of the practice's name or address printed at the top of every analysis "
     "printout; one line each, at most 10 lines of 79 characters",
     [](Settings& s, const std::string& v) {
       // The width is counted in bytes. With ten headings stored, an eleventh is refused whatever
       // it says, and parse reports it as a value the key does not take.
       if (v.empty() || v.size() > Settings::kMaxHeadingWidth ||
           s.headings.size() >= Settings::kMaxHeadingLines) {
         return false;
       }
       s.headings.push_back(v);
       return true;
     },
     [](const Settings& s) {
       std::string lines;
       // Newlines go between the headings and not after the last; text() splits them at the same
       // newlines.
       for (const auto& h : s.headings) lines += (lines.empty() ? "" : "\n") + h;
       return lines;
     },
     true},
};

}  // namespace

const std::vector<SettingKey>& settingKeys() { return kKeys; }

Settings Settings::parse(const std::string& text, const std::string& where) {
  Settings s;
  for (const KeyValueLine& line : keyValueLines(text, Comments::kWholeLines)) {
    std::string at = where + ", line " + std::to_string(line.number) + ": ";
    if (!line.isPair) throw SettingsError(at + "not a \"key = value\" line");
    const std::string& key = line.key;
    const std::string& value = line.value;
    const SettingKey* known = nullptr;
    for (const auto& k : kKeys) {
      if (key == k.name) known = &k;
    }
    if (!known) throw SettingsError(at + "unknown key \"" + key + "\"");
    // A key that is not repeated may stand twice, and the later line wins; each heading line adds
    // to the list instead.
    if (!known->take(s, value)) {
      throw SettingsError(at + "\"" + value + "\" is not a value of " + key + " (" + known->help +
                          ")");
    }
  }
  return s;
}

Settings Settings::load(const std::string& file) {
  std::string text;
  try {
    text = readHostFile(file);
  } catch (const HostFileError& e) {
    // Only a file that does not exist means defaults. One that is there but cannot be read is an
    // error, or the user's settings would be dropped unnoticed.
    if (e.error() == ENOENT) return Settings{};
    throw SettingsError(file + ": cannot be read (" + e.reason() + ")");
  }
  return parse(text, file);
}

std::string Settings::text() const {
  std::ostringstream out;
  for (const auto& k : kKeys) {
    out << "# " << k.help << "\n";
    if (!k.repeated) {
      out << k.name << " = " << k.show(*this) << "\n";
      continue;
    }
    // A repeated key gets one line for each value: two headings give two "heading = " lines.
    std::istringstream values(k.show(*this));
    std::string value;
    bool any = false;
    while (std::getline(values, value)) {
      out << k.name << " = " << value << "\n";
      any = true;
    }
    // With no value the key is still shown, but as a comment: a bare "heading = " would be refused
    // when the file is read again.
    if (!any) out << "# " << k.name << " = \n";
  }
  return out.str();
}

std::string settingsHelp() {
  std::ostringstream out;
  for (const auto& k : kKeys) {
    std::string name = k.name;
    // Pads the names so that the help starts in one column: "paper" gets 12 spaces,
    // "printer-pdf-open" with its 16 letters gets one. A name of 17 or more still gets one space.
    out << "  " << name << std::string(name.size() < 17 ? 17 - name.size() : 1, ' ') << k.help
        << "\n";
  }
  return out.str();
}

}  // namespace tov2
