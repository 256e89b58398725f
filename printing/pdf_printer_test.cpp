/*
 * Checks how printer bytes are cut into pages and how a port turns each job into a PDF, reading
 * the finished files back with the poppler command-line tools. The port tests share a temporary
 * folder helper and a clock that stands still, so file names are known in advance and a second job
 * in one folder meets the name of the first. Bytes go in through a Printer, a PrintJob or send(),
 * endJob() makes the file, and readBack() rebuilds lines from word positions. Faults are brought
 * on by a write function that throws and by a file standing where the folder should be.
 */
#include "printing/pdf_printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "disks/host_file.h"
#include "printing/print_job.h"
#include "terminal/cp437.h"
#include "tests/support/command_output.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

namespace fs = std::filesystem;
using Pages = std::vector<std::vector<std::string>>;

// A scratch directory for one test, removed with its contents at the end. The printouts folder
// inside is only named here, not made, so the port has to create it at its first job.
struct Folder {
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "tov2-pdf-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs a string it can change.
    root = ::mkdtemp(pattern.data());
    printouts = root / "printouts";
  }
  ~Folder() { fs::remove_all(root); }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    // Before the first finished job there is no folder, and directory_iterator would throw on it.
    if (!fs::exists(printouts)) return found;
    for (const auto& e : fs::directory_iterator(printouts))
      found.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets the tests compare whole lists.
    std::sort(found.begin(), found.end());
    return found;
  }
  fs::path root, printouts;
};

// tm counts years from 1900 and months from 0, so 11 is December; freeName() stamps this time as
// 2026-12-24-1432-07.
std::tm christmasEve() {
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 24;
  tm.tm_hour = 14;
  tm.tm_min = 32;
  tm.tm_sec = 7;
  return tm;
}

using testing::commandOutput;

// Takes the text between the quotes after name=, the 2 skipping the equals sign and the opening
// quote. A missing attribute gives "", on which the std::stod calls of readBack() throw.
std::string attribute(const std::string& tag, const std::string& name) {
  auto at = tag.find(name + "=\"");
  if (at == std::string::npos) return "";
  at += name.size() + 2;
  return tag.substr(at, tag.find('"', at) - at);
}

std::string unescaped(std::string s) {
  // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and undoing &amp; first would
  // turn it into "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (auto [from, to] : entities) {
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::strlen(from), to);
  }
  return s;
}

// The pages of a PDF as pdftotext reads them: every word put back at the
// line and column its position on the sheet gives (12 points a line, 7.2 a
// column from the margin of 18), as UTF-8 lines without trailing blanks.
Pages readBack(const fs::path& pdf) {
  // The margins and line heights used below are those of Letter: (612 - 80 x 7.2) / 2 = 18 at the
  // left and 792 - 66 x 12 = 0 at the top. An A4 sheet has other margins and would read back
  // shifted.
  std::istringstream in(commandOutput("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null"));
  Pages pages;
  std::map<int, std::map<int, std::string>> cells;  // line -> column -> character
  auto flush = [&] {
    std::vector<std::string> lines;
    for (auto& [line, columns] : cells) {
      // Lines without a word never enter the map; growing the list to the line number puts them
      // back as empty strings.
      if (lines.size() < static_cast<size_t>(line)) lines.resize(static_cast<size_t>(line));
      std::string& text = lines[static_cast<size_t>(line) - 1];
      int width = 0;
      for (auto& [col, ch] : columns) {
        // Columns count from 1 and width is the last column filled: after a character in column 1,
        // one in column 4 gets two blanks before it.
        for (; width < col - 1; ++width) text += ' ';
        text += ch;
        width = col;
      }
    }
    pages.push_back(lines);
    cells.clear();
  };
  std::string tag;
  bool inPage = false;
  while (std::getline(in, tag)) {
    if (tag.find("<page ") != std::string::npos) {
      // A page is closed by the start of the next one, or after the loop for the last, so a page
      // without words still counts as an empty page.
      if (inPage) flush();
      inPage = true;
    }
    auto open = tag.find("<word ");
    if (open == std::string::npos) continue;
    const double x = std::stod(attribute(tag, "xMin"));
    const double y = (std::stod(attribute(tag, "yMin")) + std::stod(attribute(tag, "yMax"))) / 2;
    const int line = static_cast<int>(y / 12.0) + 1;
    // Rounded, since the positions are not exact: x = 25.3 is 1.01 columns from the margin, so
    // column 2.
    int col = static_cast<int>(std::lround((x - 18.0) / 7.2)) + 1;
    auto start = tag.find('>', open) + 1;
    const std::string word = unescaped(tag.substr(start, tag.find("</word>") - start));
    for (size_t i = 0; i < word.size();) {
      size_t len = 1;
      // Bytes of the form 10xxxxxx continue a UTF-8 character. A double line character is three
      // bytes but must take one column, or the rest of the word would shift.
      while (i + len < word.size() && (static_cast<unsigned char>(word[i + len]) & 0xC0) == 0x80)
        ++len;
      cells[line][col++] = word.substr(i, len);
      i += len;
    }
  }
  if (inPage) flush();
  return pages;
}

// Uses the same conversion as the port, so a comparison tests where characters land, not the CP437
// table itself. The cast keeps bytes from 0x80 up from turning negative.
std::string utf8(const std::string& cp437Line) {
  std::string text;
  for (char c : cp437Line) text += cp437::toUtf8(static_cast<uint8_t>(c));
  return text;
}

TEST(PagesOfJob, FormFeedsLineEndsAndColumns) {
  // In the overprinting case the underscore replaces A, the two blanks leave B and C standing, and
  // D falls in column 4.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<PrintedPage> pages;
  } cases[] = {
      {"form feeds around a page make no empty pages",
       "\fONE\r\n\r\n  TWO  \r\n\f",
       {{"ONE", "", "  TWO"}}},
      {"a page of blank lines is a page", "A\f\r\n\r\n", {{"A"}, {}}},
      {"a carriage return prints over the line", "ABC\r_  D\r\n", {{"_BCD"}}},
      {"column 81 goes on on the next line", std::string(81, 'x'), {{std::string(80, 'x'), "x"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pagesOfJob(c.bytes), c.pages);
  }
  std::string lines;
  // One line more than a sheet holds, with no form feed: the page must break by itself before L67.
  for (int i = 1; i <= 67; ++i) lines.append("L").append(std::to_string(i)).append("\r\n");
  const auto pages = pagesOfJob(lines);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 66u);
  EXPECT_EQ(pages[0].back(), "L66");
  EXPECT_EQ(pages[1], PrintedPage{"L67"});
}

TEST(PdfPrinterPort, AJobIsOneFileWhosePagesReadBackLineForLine) {
  ASSERT_EQ(std::system("command -v pdftotext pdffonts pdfinfo >/dev/null"), 0)
      << "reading the PDF back needs poppler-utils (tools/install-deps.sh)";
  Folder dir;
  auto* port = new PdfPrinterPort(dir.printouts, "", christmasEve);
  // The printer takes ownership of the port.
  Printer printer{std::unique_ptr<PrinterPort>(port)};
  const std::vector<std::string> first = {
      "\xC9\xCD\xCD\xCD\xCD\xBB  CLIENT PRINTOUT",
      "\xBA \xDB\xB2\xB1\xB0 \xBA" + std::string(30, ' ') + "Vitamin C   125 %",
      "\xC8\xCD\xCD\xCD\xCD\xBC  \xDC\xDF \xB3\xC4\xC5\xC4\xB3  \xE6"
      "g  \xF8"
      "F  \xAB\xAC  a & b <c>",
  };
  for (const auto& l : first) printer.printLine(l);
  printer.formFeed();
  std::vector<std::string> rest;
  for (int i = 1; i <= 70; ++i) {
    rest.push_back("Line " + std::to_string(i));
    printer.print(rest.back());
    printer.tab(10 + i % 50);
    printer.print("\xDB\xDB |");
    rest.back() +=
        std::string(static_cast<size_t>(10 + i % 50 - 1 - rest.back().size()), ' ') + "\xDB\xDB |";
    printer.lineEnd();
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{});  // nothing before the job ends
  printer.endJob();
  ASSERT_EQ(dir.names(), std::vector<std::string>{"2026-12-24-1432-07.pdf"});

  // The form feed ends the first sheet after three lines; the 70 that follow fill one sheet with
  // 66 and leave 4 for the third.
  Pages expected(3);
  for (const auto& l : first) expected[0].push_back(utf8(l));
  for (size_t i = 0; i < rest.size(); ++i) expected[i < 66 ? 1 : 2].push_back(utf8(rest[i]));
  const fs::path pdf = dir.printouts / "2026-12-24-1432-07.pdf";
  EXPECT_EQ(readBack(pdf), expected);
  // Font lookup may quietly put another font in place of a missing one, which this would show.
  EXPECT_NE(commandOutput("pdffonts '" + pdf.string() + "'").find("DejaVuSansMono"),
            std::string::npos);
  EXPECT_NE(commandOutput("pdfinfo '" + pdf.string() + "'").find("612 x 792 pts"),
            std::string::npos);

  // The next job of the same second gets a name of its own.
  printer.printLine("SECOND");
  printer.endJob();
  // The "-2" file sorts first because "-" comes before "." in ASCII.
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{"2026-12-24-1432-07-2.pdf", "2026-12-24-1432-07.pdf"}));
  EXPECT_EQ(readBack(dir.printouts / "2026-12-24-1432-07-2.pdf"), Pages{{"SECOND"}});
}

TEST(PdfPrinterPort, AJobNamedByClientAndPrintoutCarriesTheirWords) {
  Folder dir;
  auto* port = new PdfPrinterPort(dir.printouts, "", christmasEve);
  Printer printer{std::unique_ptr<PrinterPort>(port)};
  EXPECT_EQ(printer.goesTo(), "PDF FILES IN THE printouts FOLDER");
  printer.nameJob("Jane O'Doe, Jr.  ANALYSIS");
  printer.printLine("ONE");
  printer.endJob();
  EXPECT_EQ(printer.whereJobWent(),
            "SAVED AS printouts/2026-12-24-1432-07-JANE-O-DOE-JR-ANALYSIS.pdf");
  // The words were this job's: the next one is named by the time alone.
  printer.printLine("TWO");
  printer.endJob();
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"2026-12-24-1432-07-JANE-O-DOE-JR-ANALYSIS.pdf",
                                                   "2026-12-24-1432-07.pdf"}));
  // Nothing but "-" and letters and digits, however odd the name.
  printer.nameJob("../../\x82\xA0 ");
  printer.printLine("THREE");
  printer.endJob();
  // No words are left of that name, so the file is named by the time alone, which the job before
  // has already taken; hence "-2".
  EXPECT_EQ(printer.whereJobWent(), "SAVED AS printouts/2026-12-24-1432-07-2.pdf");
}

// A typeset page is the job's one page on the paper of the settings, its
// texts in proportional type; the monospaced pages take the same paper.
TEST(PdfPrinterPort, ATypesetPageIsOneSheetOfTheChosenPaper) {
  for (const PaperSize paper : {PaperSize::kLetter, PaperSize::kA4}) {
    Folder dir;
    PdfPrinterPort port(dir.printouts, "", christmasEve, {}, paper);
    EXPECT_TRUE(port.typesets());
    // These bytes belong to the same job but must not be printed: endJob() draws the typeset page
    // in their place.
    port.send("\f\r\n==< CLIENT PRINTOUT >\r\n");
    TypesetPage page;
    page.client = "JANE DOE";
    page.intro = "You ate 1850 kcal.";
    page.goalsTitle = "How much of the RDA standard your day gave you";
    // Thirty bars and forty long paragraphs are meant to overfill the sheet, so that the page has
    // to be scaled down.
    for (int k = 0; k < 30; ++k)
      page.goals.push_back({"NUTRIENT " + std::to_string(k), 20.0f * static_cast<float>(k)});
    page.limitsTitle = "Limits";
    page.limits = {{"SODIUM", 130}};
    for (int k = 0; k < 40; ++k) {
      page.paragraphs.push_back({"Finding " + std::to_string(k) + ".", std::string(300, 'x'), {}});
    }
    port.typeset(page);
    port.endJob();
    const std::string info = commandOutput("pdfinfo '" + port.lastFile() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find(paper == PaperSize::kA4 ? "595.276 x 841.89" : "612 x 792"),
              std::string::npos)
        << info;
    const std::string text = commandOutput("pdftotext '" + port.lastFile() + "' -");
    EXPECT_NE(text.find("Finding 39."), std::string::npos);  // made smaller, never cut
    EXPECT_EQ(text.find("CLIENT PRINTOUT"), std::string::npos);
    EXPECT_NE(commandOutput("pdffonts '" + port.lastFile() + "'").find("DejaVuSans-Bold"),
              std::string::npos);

    // The typeset page was used up by the job before, so this one goes through the monospaced
    // drawing on the same paper.
    port.send("ONE\r\n");
    port.endJob();
    EXPECT_NE(commandOutput("pdfinfo '" + port.lastFile() + "'")
                  .find(paper == PaperSize::kA4 ? "595.276 x 841.89" : "612 x 792"),
              std::string::npos);
  }
}

TEST(PdfPrinterPort, AFaultAtTheWriteIsAPrinterFaultAndLeavesNoPdf) {
  testing::TestMachine t;
  ScreenRoutines routines(t.console, 7, Look{});
  Folder dir;
  int writes = 0;
  auto write = [&](const std::string& file, const std::string& bytes) {
    // Only the first write fails, as on a full disk; the retry reaches the real file helper.
    if (++writes == 1) throw HostFileError(ENOSPC, file);
    writeHostFile(file, bytes);
  };
  Printer printer(std::make_unique<PdfPrinterPort>(dir.printouts, "", christmasEve, write));
  // Queued ahead of the Enter that asks for the retry, so the checks see the error screen while
  // the job is still held.
  t.keys.then([&] {
    EXPECT_EQ(t.row(6), "   Printer fault");
    EXPECT_EQ(t.row(PrintErrorScreen::kDetailRow),
              "   cannot write printouts/2026-12-24-1432-07.pdf: No space left on device");
    EXPECT_EQ(dir.names(), std::vector<std::string>{});  // neither a PDF nor a part of one
  });
  t.keys.key("\r");
  PrintJob job(printer, routines);
  job.line("ONE").line("TWO").line("THREE");
  job.end();
  EXPECT_EQ(dir.names(), std::vector<std::string>{"2026-12-24-1432-07.pdf"});
  // The retry makes the file from the bytes the port kept, so all three lines are there though
  // none was sent again.
  EXPECT_EQ(readBack(dir.printouts / "2026-12-24-1432-07.pdf"), (Pages{{"ONE", "TWO", "THREE"}}));
  EXPECT_TRUE(t.keys.finished());
}

TEST(PdfPrinterPort, AFolderThatCannotBeMadeIsAPrinterFault) {
  Folder dir;
  std::ofstream(dir.printouts) << "a file where the folder should be";
  PdfPrinterPort port(dir.printouts, "", christmasEve);
  port.send("LINE\r\n");
  try {
    port.endJob();
    // Without this the test would pass when endJob() throws nothing.
    ADD_FAILURE() << "no printer fault";
  } catch (const PrinterError& e) {
    EXPECT_EQ(e.kind(), PrinterErrorKind::kFault);
    // rfind from position 0 can match only at the start, so this tests the beginning and leaves
    // the system's reason open.
    EXPECT_EQ(e.detail().rfind("cannot write printouts", 0), 0u) << e.detail();
  }
  // The failed job is still held; once it is dropped, the endJob() of the destructor returns at
  // once.
  port.discardJob();
}

TEST(PdfPrinterPort, TheOpenCommandIsGivenEachFinishedFile) {
  Folder dir;
  const fs::path log = dir.root / "opened";
  // The port puts the file name after the command as "$1"; the shell allows a redirection before
  // the last argument, so printf appends that name to the log.
  PdfPrinterPort port(dir.printouts, "printf '%s\\n' >>'" + log.string() + "'", christmasEve);
  port.send("LINE\r\n");
  port.endJob();
  // The command runs in the background: give it a moment.
  std::string opened;
  // Up to 200 tries 10 ms apart, about two seconds; a log not there yet leaves the string empty
  // and the loop goes on.
  for (int i = 0; i < 200 && opened.empty(); ++i) {
    std::ifstream in(log);
    std::getline(in, opened);
    if (opened.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(opened, (dir.printouts / "2026-12-24-1432-07.pdf").string());
}

}  // namespace
}  // namespace tov2
