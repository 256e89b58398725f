/*
 * Drives the whole editor with key scripts and checks both the printed text and the screens around
 * it. A test stores subgroups straight to the drives, queues keys with checks between them, and
 * then runs the editor until it hands over to UTILMENU; nothing happens before that run, so the
 * script must be complete by then, including the keys that leave both menus. Where a screen must
 * be seen in the middle of printing or pausing, a second set of console, printer and clock takes
 * the place of the usual one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "stdedit/editor_test_support.h"
#include "tests/support/printed_output.h"

namespace tov2::stdedit {
namespace {

using testing::expectLines;

// The value table of a subgroup of 30 nutrients without values.
const char* const kNoValues[] = {
    "N01...(G)   -1.0  N09...(G)   -1.0  N17...(G)   -1.0  N25...(G)   -1.0  ",
    "N02...(G)   -1.0  N10...(G)   -1.0  N18...(G)   -1.0  N26...(G)   -1.0  ",
    "N03...(G)   -1.0  N11...(G)   -1.0  N19...(G)   -1.0  N27...(G)   -1.0  ",
    "N04...(G)   -1.0  N12...(G)   -1.0  N20...(G)   -1.0  N28...(G)   -1.0  ",
    "N05...(G)   -1.0  N13...(G)   -1.0  N21...(G)   -1.0  N29...(G)   -1.0  ",
    "N06...(G)   -1.0  N14...(G)   -1.0  N22...(G)   -1.0  N30...(G)   -1.0  ",
    "N07...(G)   -1.0  N15...(G)   -1.0  N23...(G)   -1.0  ",
    "N08...(G)   -1.0  N16...(G)   -1.0  N24...(G)   -1.0  ",
};

// Runs the editor on a machine whose printer and clock let a test look at the
// screen while the editor prints or pauses.
struct Watched {
  struct Port : PrinterPort {
    std::function<void()> atFirstSend;
    std::string output;
    void send(const std::string& bytes) override {
      // The hook is emptied before it is called, so it runs once, before the first bytes are
      // recorded. A test can then tell from the empty hook that its checks really ran.
      if (atFirstSend) std::exchange(atFirstSend, nullptr)();
      output += bytes;
    }
    void endJob() override { ++jobsEnded; }
    int jobsEnded = 0;
  };
  struct WatchedClock : Clock {
    std::function<void(int)> atPause;
    // No time passes; the hook sees the requested steps while the screen still shows what the
    // pause is meant to hold.
    std::chrono::milliseconds pause(int steps) override {
      if (atPause) atPause(steps);
      return std::chrono::milliseconds(0);
    }
  };

  explicit Watched(EditorTest& editorTest) : e(editorTest) {}
  std::string run() {
    // Drives, settings and keys come from the EditorTest, but console, printer and clock are this
    // struct's own. Screens and output of such a run must be read through the Watched object, not
    // through e.t.
    Machine m{console,    printer,      e.t.drives, clock,
              e.t.shared, e.t.settings, e.t.diets,  e.t.exports};
    StandardsEditor editor(m);
    return testing::runUntilHandOver(editor);
  }
  std::string row(int r) const {
    std::string text = console.screen().rowText(r);
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the result is an empty
    // string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  EditorTest& e;
  // The printer below owns this object through the unique_ptr; the raw pointer is for looking only
  // and must not be deleted. It has to be declared before the printer, which is built from it.
  Port* port = new Port;
  Printer printer{std::unique_ptr<PrinterPort>(port)};
  WatchedClock clock;
  Console console{e.t.keys, clock};
};

void addNoValues(std::vector<std::string>& text) {
  text.insert(text.end(), std::begin(kNoValues), std::end(kNoValues));
}

// FAO/WHO with one infant/child, two male, one female, one pregnancy and one
// lactating subgroup.
void storeSmallStandard(Drives& drives) {
  // The counts add up to six subgroups, stored in records 2 to 7: record 2 is the infant/child
  // one, 3 and 4 are male, 5 is female. For the last two, the first value is the value kind and
  // not an age.
  StandardHeader h{3, "FAO/WHO", {1, 2, 1, 1, 1}};
  SubgroupValues s;
  s.values.fill(-1.0f);
  const float firsts[] = {0.5f, 10.5f, 18.0f, 11.0f, kAdjustmentValues, kDirectValues};
  for (int k = 0; k < 6; ++k) {
    s.first = firsts[k];
    SubgroupValues stored = s;
    if (k == 0) {
      stored.values[0] = 650.0f;
      stored.values[8] = 0.4f;
      stored.values[29] = 12.25f;
      stored.values[30] = 99.0f;  // beyond the nutrient list: never printed
    }
    storeSubgroup(drives, h, 2 + k, stored);
  }
}

std::vector<std::string> smallStandardText() {
  std::vector<std::string> t = {
      "Name of standard ---> FAO/WHO",
      "",
      "< INFANT/CHILD >",
      "",
      "* From 0 to .5 years *",
      "N01...(G)  650.0  N09...(G)    0.4  N17...(G)   -1.0  N25...(G)   -1.0  ",
      kNoValues[1],
      kNoValues[2],
      kNoValues[3],
      kNoValues[4],
      "N06...(G)   -1.0  N14...(G)   -1.0  N22...(G)   -1.0  N30...(G)   12.3  ",
      kNoValues[6],
      kNoValues[7],
      ""};
  t.insert(t.end(), {"< MALE >", "", "* From .5 to 10.5 years *"});
  addNoValues(t);
  // Two empty lines separate subgroups of one group: one closes the table, the other opens the
  // next subgroup.
  t.insert(t.end(), {"", "", "* From 10.5 to 18 years *"});
  addNoValues(t);
  // The female ranges start again where the infant/child ranges ended.
  t.insert(t.end(), {"", "< FEMALE >", "", "* From .5 to 11 years *"});
  addNoValues(t);
  t.insert(t.end(), {"", "< PREGNANCY >", "", "* ADJUSTMENT VALUES *"});
  addNoValues(t);
  t.insert(t.end(), {"", "< LACTATING >", "", "* DIRECT VALUES *"});
  addNoValues(t);
  t.push_back("");
  return t;
}

TEST(Printout, PrintsGroupsAgeRangesValueKindsAndTables) {
  EditorTest e(30);
  storeSmallStandard(e.t.drives);
  e.t.keys.key("p").key("\r").then([&] {
    EXPECT_EQ(e.t.screen().text(3, 29, 21), "< Printing function >");
    EXPECT_EQ(e.t.screen().text(20, 28, 24), "** PRINTER MUST BE ON **");
    EXPECT_EQ(e.t.row(5), "Select the dietary standard to print:");
    EXPECT_EQ(e.t.row(12), "  Q - Exit Print Menu");
    EXPECT_EQ(e.t.row(15), "Press the number of your choice");
    EXPECT_EQ(e.t.row(16), "then press RETURN.");
  });
  // The print menu ignores h, so the script also shows that a stray key changes nothing. The
  // output is compared once the job is over and the menu is reading keys again.
  e.t.keys.key("h").key("3").key("\r").then(
      [&] { expectLines(e.t.port->output(), smallStandardText()); });
  e.t.keys.key("q").key("\r");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
}

TEST(Printout, ShowsWhatItPrintsOverThePrintMenu) {
  struct Case {
    std::string standard;
    int row;
    std::string status;
    int keptRow;
    std::string kept;
  } cases[] = {{"1", 7, "** PRINTING U.S.RDA VALUES **", 8, "  2 - RDA"},
               {"3", 5, "** PRINTING FAO/WHO VALUES **", 7, ""}};  // rows below cleared
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standard);
    EditorTest e(30);
    storeSmallStandard(e.t.drives);
    // Without a stored record standard 1 would have no file, and the first case would end in the
    // missing-file notice instead of a printout.
    storeSubgroup(e.t.drives, {1, "U.S.RDA", {}}, kLowProteinRecord, {});
    Watched w(e);
    w.port->atFirstSend = [&] {
      EXPECT_EQ(w.row(c.row), c.status);
      EXPECT_EQ(w.row(c.keptRow), c.kept);
      EXPECT_EQ(w.row(20), "                           ** PRINTER MUST BE ON **");
    };
    // After the job the notice stays for the completion pause: a printer
    // that takes the job at once must not make it flash by.
    std::string held;
    w.clock.atPause = [&](int steps) {
      // Leaving the editor pauses for the same number of steps, so only the first such pause is
      // kept. The count after the bar shows that the job had already ended when the notice was
      // held.
      if (steps == kCompletionPause && held.empty()) {
        held = w.row(c.row) + "|" + std::to_string(w.port->jobsEnded);
      }
    };
    e.t.keys.key("p").key("\r").key(c.standard).key("\r").key("q").key("\r");
    e.quitFromStandardsMenu();
    EXPECT_EQ(w.run(), "UTILMENU");
    EXPECT_EQ(w.port->atFirstSend, nullptr);
    EXPECT_EQ(held, c.status + "|1");
  }
}

TEST(Printout, UsRdaPrintsItsTwoProteinSets) {
  EditorTest e(3);
  StandardHeader h{1, "U.S.RDA", {0, 0, 0, 0, 0}};
  SubgroupValues low;
  low.values.fill(-1.0f);
  low.values[1] = 45.0f;
  storeSubgroup(e.t.drives, h, kLowProteinRecord, low);  // the high set was never stored
  // The second RETURN comes with no digit before it and prints standard 1, where the selection
  // starts.
  e.t.keys.key("p").key("\r").key("\r").key("q").key("\r");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  // A table takes eight lines however short the list is: three nutrients leave five empty ones,
  // and the sixth is the gap after the set.
  expectLines(e.t.port->output(),
              {"Name of standard ---> U.S.RDA", "", "< Low quality protein values >",
               "N01...(G)   -1.0  ", "N02...(G)   45.0  ", "N03...(G)   -1.0  ", "", "", "", "", "",
               "", "< High quality protein values >", "* NO VALUES STORED *", ""});
}

TEST(Printout, SubgroupsNotStoredYetAreNamedAndThePrintoutGoesOn) {
  EditorTest e(1);
  StandardHeader h{2, "RDA", {2, 1, 1, 1, 1}};
  SubgroupValues s;
  s.values.fill(-1.0f);
  s.first = 3.0f;
  storeSubgroup(e.t.drives, h, 2, s);
  s.first = 15.0f;
  storeSubgroup(e.t.drives, h, 4, s);  // male; infant/child 2 and the rest never stored
  e.t.keys.key("p").key("\r").key("2").key("\r").key("q").key("\r");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  const std::vector<std::string> table = {"N01...(G)   -1.0  ", "", "", "", "", "", "", ""};
  std::vector<std::string> text = {"Name of standard ---> RDA", "", "< INFANT/CHILD >", "",
                                   "* From 0 to 3 years *"};
  text.insert(text.end(), table.begin(), table.end());
  // The missing second infant/child subgroup gives no age, so the male range starts at 3, the last
  // maximum printed.
  text.insert(text.end(),
              {"", "", "* NO VALUES STORED *", "", "< MALE >", "", "* From 3 to 15 years *"});
  text.insert(text.end(), table.begin(), table.end());
  text.insert(text.end(),
              {"", "< FEMALE >", "", "* NO VALUES STORED *", "", "< PREGNANCY >", "",
               "* NO VALUES STORED *", "", "< LACTATING >", "", "* NO VALUES STORED *", ""});
  expectLines(e.t.port->output(), text);
}

TEST(Printout, AStandardWithoutAFileIsReported) {
  EditorTest e;
  Watched w(e);
  int pauses = 0;
  w.clock.atPause = [&](int steps) {
    if (steps == kCompletionPause) return;  // the exiting screen
    ++pauses;
    EXPECT_EQ(steps, 800);
    EXPECT_EQ(w.row(10), "** NO DATA FILE FOR DIETARY STANDARD **");
    EXPECT_EQ(w.row(1), "");
    EXPECT_EQ(w.console.screen().bells(), 1u);
  };
  e.t.keys.key("p").key("\r").key("5").key("\r").then([&] {
    EXPECT_EQ(w.row(5), "Select the dietary standard to print:");
    // Row 7 holds item 1, so its background shows the selection has left the 5 typed before.
    EXPECT_EQ(w.console.screen().cell(7, 2).bg, 7);  // the selection starts at 1 again
  });
  e.t.keys.key("q").key("\r");
  e.quitFromStandardsMenu();
  EXPECT_EQ(w.run(), "UTILMENU");
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(w.port->output, "");
}

TEST(Printout, ADamagedFileIsReportedAndThePrintMenuComesBack) {
  EditorTest e;
  // The file holds a name and nothing after it. Reading the header fails before a job is opened,
  // which is why the output stays empty.
  e.t.drives.rewrite("RDA2", "RDA\r\n");
  e.t.keys.key("p").key("\r").key("2").key("\r").then([&] {
    EXPECT_EQ(e.t.row(10).substr(0, 20), "** BAD DATA IN RDA2 ");
    EXPECT_EQ(e.t.row(23), "< Press RETURN to continue >");
  });
  e.t.keys.key("\r").then([&] { EXPECT_EQ(e.t.row(5), "Select the dietary standard to print:"); });
  e.t.keys.key("q").key("\r");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  EXPECT_EQ(e.t.port->output(), "");
}

TEST(Printout, APrinterFaultIsShownAndThePrintoutGoesOnWhereItStopped) {
  EditorTest e(30);
  storeSmallStandard(e.t.drives);
  e.t.port->failAfter(40, PrinterErrorKind::kOutOfPaper);
  e.t.keys.key("p").key("\r").key("3").key("\r").then([&] {
    EXPECT_EQ(e.t.row(1), " TOV2 Version 4.0" + std::string(37, ' ') + "Dietary Standards Editor");
    EXPECT_EQ(e.t.row(5), "** ERROR DURING PRINT **");
    EXPECT_EQ(e.t.row(6), "   Printer out of paper");
    EXPECT_EQ(e.t.row(8), "< Correct problem then press RETURN >");
  });
  // After RETURN the line the printer refused is tried again, as often as
  // needed; nothing is lost or printed twice.
  e.t.keys.key("x").key("\r").then([&] {
    EXPECT_EQ(e.t.row(5), "** ERROR DURING PRINT **");
    e.t.port->clearFault();
  });
  e.t.keys.key("\r").then([&] { EXPECT_EQ(e.t.row(5), "Select the dietary standard to print:"); });
  e.t.keys.key("q").key("\r");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  expectLines(e.t.port->output(), smallStandardText());
}

TEST(Printout, ThePrintoutCanBeGivenUpOnTheErrorScreen) {
  EditorTest e(30);
  storeSmallStandard(e.t.drives);
  e.t.port->failAfter(10, PrinterErrorKind::kFault);
  e.t.keys.key("p").key("\r").key("3").key("\r").then(
      [&] { EXPECT_EQ(e.t.row(9), "< Or press Q to stop printing >"); });
  // Q acts here without RETURN and leads straight back to the menu, with no failure notice.
  e.t.keys.key("q").then([&] { EXPECT_EQ(e.t.row(5), "Select the dietary standard to print:"); });
  e.t.keys.key("q").key("\r");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  // Name and infant/child part alone make fourteen lines, so six show that giving up sends nothing
  // of the rest.
  EXPECT_EQ(testing::printedLines(e.t.port->output()).size(),
            6u);  // what the printer took before the fault
}

}  // namespace
}  // namespace tov2::stdedit
