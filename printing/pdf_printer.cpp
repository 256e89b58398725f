#include "printing/pdf_printer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

#include "disks/host_file.h"
#include "printing/shell_command.h"
#include "printing/typeset_drawing.h"
#include "terminal/cp437.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

// The sheet in points (1/72 inch): Letter 8.5 x 11 inches or A4 210 x 297
// mm; 6 lines and 10 characters to the inch, the 8 x 11 inches of the lines
// centred.
struct Sheet {
  double width, height;
};
Sheet sheetOf(PaperSize paper) {
  return paper == PaperSize::kA4 ? Sheet{595.276, 841.89} : Sheet{612.0, 792.0};
}
constexpr double kLineHeight = 12.0;
constexpr double kCharWidth = 7.2;
// From the top of a line to its baseline: the font's full height (a little
// more than a line) centred on the line, so the line-drawing characters of
// one line meet those of the next.
constexpr double kBaseline = 10.0;
constexpr const char* kFont = "DejaVu Sans Mono";

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string utf8Of(const std::string& line) {
  std::string text;
  for (char c : line) text += cp437::toUtf8(static_cast<uint8_t>(c));
  return text;
}

// Draws the pages into `out`; returns "" or what went wrong.
std::string finish(cairo_t* cr, cairo_surface_t* surface) {
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return "";
  return cairo_status_to_string(status);
}

std::string drawTypeset(const TypesetPage& page, PaperSize paper, std::string& out) {
  const Sheet sheet = sheetOf(paper);
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(appendTo, &out, sheet.width, sheet.height);
  cairo_t* cr = cairo_create(surface);
  drawTypesetPage(cr, page, sheet.width, sheet.height);
  cairo_show_page(cr);
  return finish(cr, surface);
}

std::string drawPages(const std::vector<PrintedPage>& pages, PaperSize paper, std::string& out) {
  const Sheet sheet = sheetOf(paper);
  const double leftMargin = (sheet.width - Printer::kWidth * kCharWidth) / 2.0;
  const double topMargin = (sheet.height - kPrintedPageLines * kLineHeight) / 2.0;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(appendTo, &out, sheet.width, sheet.height);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Unhinted metrics: every character exactly one column wide.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  // The size at which one character is one column wide.
  cairo_set_font_size(cr, 10.0);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "0", &extents);
  if (extents.x_advance > 0) cairo_set_font_size(cr, 10.0 * kCharWidth / extents.x_advance);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const PrintedPage& page : pages) {
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].empty()) continue;
      cairo_move_to(cr, leftMargin, topMargin + static_cast<double>(i) * kLineHeight + kBaseline);
      cairo_show_text(cr, utf8Of(page[i]).c_str());
    }
    cairo_show_page(cr);
  }
  return finish(cr, surface);
}

std::tm localNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

}  // namespace

PdfPrinterPort::PdfPrinterPort(std::string folder, std::string openCommand, Now now, Write write,
                               PaperSize paper)
    : folder_(std::move(folder)),
      openCommand_(std::move(openCommand)),
      now_(now ? std::move(now) : Now(localNow)),
      write_(write ? std::move(write)
                   : Write([](const std::string& file, const std::string& bytes) {
                       writeHostFile(file, bytes);
                     })),
      paper_(paper) {}

PdfPrinterPort::~PdfPrinterPort() {
  try {
    endJob();
  } catch (const PrinterError&) {
  }
}

std::string PdfPrinterPort::freeName() const {
  const std::tm tm = now_();
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M-%S", &tm);
  const std::string base = folder_ + "/" + stamp + (words_.empty() ? "" : "-" + words_);
  std::string name = base + ".pdf";
  for (int n = 2; hostNameTaken(name); ++n) name = base + "-" + std::to_string(n) + ".pdf";
  return name;
}

std::string PdfPrinterPort::goesTo() const {
  return "PDF FILES IN THE " + hostFileName(folder_) + " FOLDER";
}

void PdfPrinterPort::nameJob(const std::string& words) { words_ = fileNameWords(words, 48); }

std::string PdfPrinterPort::whereJobWent() const {
  // With its folder, as the exports are named: the file is found where it says.
  return lastFile_.empty() ? ""
                           : "SAVED AS " + hostFileName(folder_) + "/" + hostFileName(lastFile_);
}

void PdfPrinterPort::endJob() {
  if (job_.empty() && !page_) return;
  const std::vector<PrintedPage> pages = page_ ? std::vector<PrintedPage>{} : pagesOfJob(job_);
  if (!page_ && pages.empty()) {  // form feeds only: no sheet printed on
    job_.clear();
    words_.clear();
    lastFile_.clear();
    return;
  }
  auto fault = [&](const std::string& file, const std::string& why) {
    return PrinterError(PrinterErrorKind::kFault, "cannot write " + hostFileName(folder_) + "/" +
                                                      hostFileName(file) + ": " + why);
  };

  try {
    makeHostFolder(folder_);
  } catch (const HostFileError& e) {
    throw fault(folder_, e.reason());
  }
  const std::string name = freeName();
  std::string bytes;
  const std::string problem =
      page_ ? drawTypeset(*page_, paper_, bytes) : drawPages(pages, paper_, bytes);
  if (!problem.empty()) throw fault(name, problem);
  try {
    write_(name, bytes);
  } catch (const HostFileError& e) {
    throw fault(name, e.reason());
  }
  job_.clear();
  page_.reset();
  words_.clear();
  lastFile_ = name;
  if (!openCommand_.empty()) {
    // Started in the background and left to run: a viewer stays open as long
    // as the user likes.
    runShellCommand("{ " + openCommand_ + " \"$1\"; } </dev/null >/dev/null 2>&1 &", "",
                    std::chrono::seconds(5), {name});
  }
}

}  // namespace tov2
