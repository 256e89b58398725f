/*
 * Checks the settings table through its public functions: values written by text() must come back
 * from parse(), and lines that cannot be taken must throw with their place named. Most cases parse
 * short literal texts, so only the missing-file test goes through load().
 */
#include "system/settings.h"

#include <gtest/gtest.h>

namespace tov2 {
namespace {

TEST(Settings, TheWrittenDefaultsReadBackAndEveryKeyHasHelp) {
  Settings changed;
  changed.colourSet = 11;
  changed.printer = "command";
  changed.printerCommand = "lp -d office";
  Settings back = Settings::parse(changed.text(), "settings");
  EXPECT_EQ(back.colourSet, 11);
  EXPECT_EQ(back.printer, "command");
  EXPECT_EQ(back.printerCommand, "lp -d office");
  // Never changed above, so this shows that a default survives being written and read.
  EXPECT_EQ(back.printerFile, "PRINTER.TXT");
  EXPECT_EQ(back.printerPdfOpen, "");
  changed.printer = "pdf";
  changed.printerPdfOpen = "xdg-open";
  back = Settings::parse(changed.text(), "settings");
  EXPECT_EQ(back.printer, "pdf");
  EXPECT_EQ(back.printerPdfOpen, "xdg-open");
  for (const auto& k : settingKeys()) {
    // The blank after the name matters: without it "printer" would also be found in
    // "printer-file".
    EXPECT_NE(settingsHelp().find("  " + std::string(k.name) + " "), std::string::npos) << k.name;
  }
}

TEST(Settings, HeadingLinesAreRepeatedKeysThatReadBackInTheirOrder) {
  Settings s = Settings::parse("heading = CLINIC\nheading = 1 MAIN STREET\n", "x");
  EXPECT_EQ(s.headings, (std::vector<std::string>{"CLINIC", "1 MAIN STREET"}));
  EXPECT_EQ(Settings::parse(s.text(), "x").headings, s.headings);
  // Default settings write the heading key only as a comment, which must not read back as an empty
  // heading.
  EXPECT_TRUE(Settings::parse(Settings{}.text(), "x").headings.empty());
  std::string eleven;
  // One line more than kMaxHeadingLines, so the first ten are taken and the last one throws.
  for (int k = 0; k < 11; ++k) eleven += "heading = LINE\n";
  EXPECT_THROW(Settings::parse(eleven, "x"), SettingsError);
  // 80 characters, one above kMaxHeadingWidth.
  EXPECT_THROW(Settings::parse("heading = " + std::string(80, 'X') + "\n", "x"), SettingsError);
}

TEST(Settings, CommentsBlankLinesAndBlanksAroundTheValueAreTaken) {
  // Mixes the forms a hand-edited file may have: no blanks around "=", a leading tab, extra blanks
  // and a carriage return before the newline.
  Settings s =
      Settings::parse("# a comment\n\n  colour-set=11 \r\n\tprinter-file =  OUT.TXT\n", "x");
  EXPECT_EQ(s.colourSet, 11);
  EXPECT_EQ(s.printerFile, "OUT.TXT");
}

TEST(Settings, ALineThatCannotBeTakenIsReportedWithItsNumber) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"colour-set = 7\ncolour = 11\n", "ws/settings, line 2: unknown key \"colour\""},
      {"# printers\n\nprinter = fax\n",
       "ws/settings, line 3: \"fax\" is not a value of printer (file, command or pdf"},
      {"colour-set = 8\n", "ws/settings, line 1: \"8\" is not a value of colour-set"},
      {"colour-set = 7x\n", "ws/settings, line 1: \"7x\" is not a value of colour-set"},
      {"printer-command =\n", "ws/settings, line 1: \"\" is not a value of printer-command"},
      {"printer\n", "ws/settings, line 1: not a \"key = value\" line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Settings::parse(c.text, "ws/settings");
      // Reached only when parse() did not throw; it marks the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "taken";
    } catch (const SettingsError& e) {
      // Only the start is compared, so the help text that ends a message can be reworded without
      // touching most cases.
      EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error);
    }
  }
}

TEST(Settings, AMissingFileGivesTheDefaults) {
  // The folder does not exist either, which gives the same "not found" error as a missing file.
  Settings s = Settings::load("/nonexistent/settings");
  EXPECT_EQ(s.colourSet, 7);
  EXPECT_EQ(s.printer, "file");
}

TEST(Settings, TheDiskChangerIsOnUnlessTurnedOff) {
  EXPECT_TRUE(Settings::parse("", "x").diskChanger);
  // The last case sets another key, which must leave the changer at its default.
  const std::pair<const char*, bool> cases[] = {
      {"disk-changer = off\n", false},
      {"disk-changer = auto\n", true},
      {"colour-set = 11\n", true},
  };
  for (auto [text, on] : cases) {
    Settings s = Settings::parse(text, "x");
    EXPECT_EQ(s.diskChanger, on) << text;
    // What a settings file is written with reads back the same.
    EXPECT_EQ(Settings::parse(s.text(), "x").diskChanger, on) << text;
  }
}

}  // namespace
}  // namespace tov2
