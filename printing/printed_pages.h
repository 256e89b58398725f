// A print job as the sheets of continuous paper it comes out on: what the PDF
// port draws, and what tests read page by page.
#pragma once

#include <string>
#include <vector>

namespace tov2 {

// The lines of a sheet: 66 at 6 lines to the inch on an 11-inch sheet.
inline constexpr int kPrintedPageLines = 66;

// The lines of the pages of a job: CP437 bytes, at most 80 to a line,
// kPrintedPageLines lines to a page, trailing blanks removed. Carriage return
// goes back to column 1 (a character printed over another replaces it; a
// blank leaves it), line feed goes down a line, form feed to a new page; a
// line that runs past column 80 goes on on the next line.
using PrintedPage = std::vector<std::string>;
std::vector<PrintedPage> pagesOfJob(const std::string& bytes);

}  // namespace tov2
