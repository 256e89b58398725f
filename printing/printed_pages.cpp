/*
 * Replays a job byte by byte onto a grid of lines and columns, as a printer would move its head,
 * and cuts it into trimmed pages.
 */
#include "printing/printed_pages.h"

#include "printing/printer.h"

namespace tov2 {
namespace {

void trimPage(PrintedPage& page) {
  for (std::string& line : page) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
  }
  while (!page.empty() && page.back().empty()) page.pop_back();
}

}  // namespace

std::vector<PrintedPage> pagesOfJob(const std::string& bytes) {
  std::vector<PrintedPage> pages;
  PrintedPage page;
  bool started = false;  // something other than a form feed is on the page
  size_t line = 0, col = 0;
  auto endPage = [&] {
    if (started) {
      trimPage(page);
      pages.push_back(std::move(page));
    }
    page.clear();
    started = false;
    line = 0;
    col = 0;
  };
  auto nextLine = [&] {
    col = 0;
    if (++line == kPrintedPageLines) endPage();
  };
  for (char c : bytes) {
    if (c == '\f') {
      endPage();
      continue;
    }
    started = true;
    if (c == '\r') {
      col = 0;
    } else if (c == '\n') {
      nextLine();
    } else {
      if (col == Printer::kWidth) {
        nextLine();
        // If the break ended the page, endPage() has cleared started, and without this the
        // character could be lost with its page.
        started = true;
      }
      if (page.size() <= line) page.resize(line + 1);
      std::string& text = page[line];
      if (text.size() <= col) text.resize(col + 1, ' ');
      if (c != ' ') text[col] = c;
      ++col;
    }
  }
  endPage();
  return pages;
}

}  // namespace tov2
