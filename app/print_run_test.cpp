#include "app/print_run.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

#include "analysis/standard_fixture.h"
#include "app/registry.h"
#include "formats/foodbase.h"
#include "printing/pdf_printer.h"
#include "terminal/scripted_terminal.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

// A workspace with the small RDA and three foods on the data disk in B:,
// and a diet record of a whole analysis of them.
struct PrintRun {
  PrintRun() {
    analysis::testing::writeSmallStandard(t.drives);
    for (const char* name : {"APPLE, RAW", "BREAD, \"WHOLE\" WHEAT", "MILK, SKIM"}) {
      FoodRecord food = testing::foodRecord(name, "1 SERVING", 0.2f, {});
      // The first letter shifts the values so that the foods differ: APPLE starts at 2 (65 % 7),
      // BREAD at 3 and MILK at 0, each rising by 3 per nutrient.
      for (size_t n = 0; n < 24; ++n) food.values[n] = static_cast<float>(n * 3 + name[0] % 7);
      codes.push_back(std::to_string(static_cast<int>(addFood(t.drives, "B:", food, 24).code)));
    }
  }
  analysis::DietRecordFile record(const std::string& foods = "") const {
    return {"jane.diet",
            "client = JANE DOE\ndate = 12/24/26\ndata-for = day\nage = 30\nsex = female\n"
            "height = 65 in\nweight = 130 lb\nactivity = 2\nstandard = 2\n"
            "food = " +
                codes[0] + " 2 B\nfood = " + codes[1] + " .5\nfood = " + codes[2] + " 1 D\n" +
                foods};
  }
  PrintRunResult print(const std::vector<int>& printouts, const std::string& foods = "") {
    return runPrintouts(t.drives, t.clock, t.shared, t.settings, t.diets, t.exports, *t.port,
                        systemRegistry(record(foods)), printouts);
  }

  testing::TestMachine t;
  std::vector<std::string> codes;
};

TEST(PrintRun, ThePrintoutsAreByteForByteThoseOfTheScreensRun) {
  const std::vector<int> printouts = {1, 2, 3, 4, 6};
  PrintRun screens;
  // The keys must stand in the order the screens ask for them, the same order in which the
  // headless run gives its own.
  for (int p : printouts) screens.t.keys.key(std::to_string(p));
  screens.t.keys.key("\r");           // the selection menu
  screens.t.keys.key("\r");           // the client printout's messages
  screens.t.keys.key("8").key("\r");  // the proceed options' exit
  // The script ends at the master menu, so running out of keys is the expected end and a normal
  // return is the failure.
  try {
    runSystem(screens.t.machine, systemRegistry(screens.record()), "ANALYSIS");
    FAIL() << "the master menu took no keys";
  } catch (const ScriptExhausted&) {
  }
  // The keys could have run out on an earlier screen too, so the last screen is searched for the
  // master menu's exit line.
  bool atMasterMenu = false;
  for (int r = 1; r <= kRows; ++r)
    atMasterMenu = atMasterMenu || screens.t.row(r).find("EXIT TOV2") != std::string::npos;
  EXPECT_TRUE(atMasterMenu);
  // On the screens too the client printout, from its title on, is one job.
  const std::string& onScreens = screens.t.port->output();
  // The first form feed marks where the client printout begins. A job may end at or before it, or
  // at the very end of the output, but not in between.
  const size_t title = onScreens.find('\f');
  ASSERT_NE(title, std::string::npos);
  for (size_t end : screens.t.port->jobEnds()) {
    EXPECT_TRUE(end <= title || end == onScreens.size()) << end << " of " << onScreens.size();
  }

  PrintRun headless;
  PrintRunResult run = headless.print(printouts);
  ASSERT_TRUE(run.ok) << (run.lines.empty() ? "" : run.lines[0]);
  const std::string& printed = headless.t.port->output();
  EXPECT_NE(printed.find("JANE DOE"), std::string::npos);
  EXPECT_NE(printed.find("==< CLIENT PRINTOUT >"), std::string::npos);
  EXPECT_NE(printed.find("CLIENT: JANE DOE"), std::string::npos);
  EXPECT_EQ(printed, screens.t.port->output());
  // The analysis printouts and the client printout, each a job of its own.
  EXPECT_EQ(headless.t.port->jobsEnded(), 2);
  EXPECT_EQ(headless.t.port->jobName(), "JANE DOE CLIENT");
  // Only the CSV file is reported, since a job adds a line only when the printer can say where it
  // went. In the file name the blank and the slashes of "JANE DOE" and "12/24/26" have become
  // hyphens.
  EXPECT_EQ(run.lines, std::vector<std::string>{"CSV SAVED AS exports/JANE-DOE-12-24-26.csv"});
  // The runs must also leave the same CPFILE on the disk, not just the same print.
  EXPECT_EQ(headless.t.fileBytes("DISK1", "CPFILE"), screens.t.fileBytes("DISK1", "CPFILE"));
}

TEST(PrintRun, WithoutPrintoutsOnlyTheCsvFileIsWritten) {
  PrintRun r;
  // With an empty list the run gives RETURN on the selection menu and then C on the screen that
  // follows, before the usual exit.
  PrintRunResult run = r.print({});
  ASSERT_TRUE(run.ok);
  EXPECT_EQ(r.t.port->output(), "");
  EXPECT_TRUE(std::filesystem::exists(r.t.workspace / "exports" / "JANE-DOE-12-24-26.csv"));
}

TEST(PrintRun, ARecordWithAnErrorOrAPrinterFaultPrintsNothing) {
  PrintRun bad;
  // The added food line is the error. ANALYSIS is given no keys, so its first question stops the
  // run and the screen's rows come back, indented by two blanks, after the line that names the
  // program.
  PrintRunResult run = bad.print({1, 6}, "food = 1 0\n");
  EXPECT_FALSE(run.ok);
  ASSERT_GE(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0], "stopped in ANALYSIS where it asks:");
  EXPECT_EQ(run.lines[1], "  ** THE DIET RECORD jane.diet CANNOT BE USED **");
  bool named = false;
  for (const std::string& l : run.lines) named = named || l.find("LINE 13: ") != std::string::npos;
  EXPECT_TRUE(named) << run.lines.back();
  EXPECT_EQ(bad.t.port->output(), "");
  EXPECT_EQ(bad.t.port->jobsEnded(), 0);

  PrintRun faulty;
  // The programs print into held jobs, so the fault is met only when the first job is handed to
  // this port after they have all ended.
  faulty.t.port->fail(PrinterErrorKind::kFault);
  run = faulty.print({1});
  EXPECT_FALSE(run.ok);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines[0], describe(PrinterErrorKind::kFault));
  EXPECT_EQ(faulty.t.port->output(), "");
}

// With the client printout alone the job header is no job of its own: one
// job, the client printout's, from the header on. A client printout that is
// refused fails the run with its screen's words, and nothing is printed.
TEST(PrintRun, TheClientPrintoutAloneIsOneJobAndARefusedOneFailsTheRun) {
  PrintRun r;
  PrintRunResult run = r.print({6});
  ASSERT_TRUE(run.ok) << (run.lines.empty() ? "" : run.lines[0]);
  EXPECT_EQ(r.t.port->jobsEnded(), 1);
  EXPECT_EQ(r.t.port->jobName(), "JANE DOE CLIENT");
  const std::string& printed = r.t.port->output();
  EXPECT_LT(printed.find("     NAME   - JANE DOE"), printed.find("==< CLIENT PRINTOUT >"));
  EXPECT_NE(printed.find("CLIENT: JANE DOE"), std::string::npos);

  PrintRun refused;
  if (refused.t.drives.exists("A:MSGFIL")) refused.t.drives.remove("A:MSGFIL");
  std::filesystem::create_directory(refused.t.diskFile("DISK1", "MSGFIL"));
  run = refused.print({6});
  EXPECT_FALSE(run.ok);
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_NE(run.lines[0].find("CLIENT PRINTOUT NOT PRINTED"), std::string::npos) << run.lines[0];
  EXPECT_EQ(refused.t.port->jobsEnded(), 0);
  EXPECT_FALSE(std::filesystem::exists(refused.t.workspace / "exports"));
}

// Held to the end of the run like every job, the client page reaches a port
// that typesets (the PDF) as its page, not as the lines of a printer.
TEST(PrintRun, TheClientPageReachesATypesettingPortAsItsPage) {
  PrintRun r;
  r.t.port->setTypesetting(true);
  const PrintRunResult run = r.print({6});
  ASSERT_TRUE(run.ok) << (run.lines.empty() ? "" : run.lines[0]);
  EXPECT_EQ(r.t.port->jobsEnded(), 1);
  ASSERT_EQ(r.t.port->typesetPages().size(), 1u);
  EXPECT_EQ(r.t.port->typesetPages()[0].client, "JANE DOE");
  EXPECT_EQ(r.t.port->output().find("CLIENT: JANE DOE"), std::string::npos);
}

// On the screens with PDF files: the client printout alone is one file,
// the job header with it; refused, it makes no file at all.
TEST(PrintRun, OnTheScreensTheClientPrintoutAloneIsOneFileAndARefusedOneNone) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    PrintRun r;
    if (refused) {
      if (r.t.drives.exists("A:MSGFIL")) r.t.drives.remove("A:MSGFIL");
      std::filesystem::create_directory(r.t.diskFile("DISK1", "MSGFIL"));
    }
    const std::filesystem::path folder = r.t.workspace / "printouts";
    Printer pdf(std::make_unique<PdfPrinterPort>(folder.string()));
    Machine machine{r.t.console, pdf,          r.t.drives, r.t.clock,
                    r.t.shared,  r.t.settings, r.t.diets,  r.t.exports};
    r.t.keys.key("6").key("\r");  // the client printout alone
    r.t.keys.key("\r");           // its messages, or the failure screen
    r.t.keys.key("8").key("\r");  // the proceed options' exit
    try {
      runSystem(machine, systemRegistry(r.record()), "ANALYSIS");
      FAIL() << "the master menu took no keys";
    } catch (const ScriptExhausted&) {
    }
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      files.push_back(entry.path().filename().string());
    }
    if (refused) {
      EXPECT_EQ(files, std::vector<std::string>{});
    } else {
      ASSERT_EQ(files.size(), 1u);
      EXPECT_NE(files[0].find("-JANE-DOE-CLIENT.pdf"), std::string::npos) << files[0];
    }
  }
}

// A printer file that cannot be printed to (a pipe nobody reads) is found
// before anything is saved or printed, and never waited on.
TEST(PrintRun, APrinterThatIsNotReadyStopsTheRunBeforeTheExport) {
  PrintRun r;
  const std::filesystem::path pipe = r.t.workspace / "PRINTER.TXT";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  FilePrinterPort port(pipe.string());
  PrintRunResult run = runPrintouts(r.t.drives, r.t.clock, r.t.shared, r.t.settings, r.t.diets,
                                    r.t.exports, port, systemRegistry(r.record()), {1});
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.lines, (std::vector<std::string>{"printer fault: PRINTER.TXT is not a regular file",
                                                 "nothing was printed or saved"}));
  EXPECT_FALSE(std::filesystem::exists(r.t.workspace / "exports"));
}

// The export is written before the printer gets a byte: one that cannot be
// written fails the run with its reason and nothing printed.
TEST(PrintRun, AnExportThatCannotBeWrittenStopsTheRunBeforeThePrinter) {
  PrintRun r;
  std::ofstream(r.t.workspace / "exports") << "a file where the folder goes";
  PrintRunResult run = r.print({1, 6});
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.lines, (std::vector<std::string>{
                           "exports/JANE-DOE-12-24-26.csv CANNOT BE WRITTEN: EXPORTS IS NO FOLDER",
                           "nothing was printed"}));
  EXPECT_EQ(r.t.port->output(), "");
  EXPECT_EQ(r.t.port->jobsEnded(), 0);
}

}  // namespace
}  // namespace tov2
