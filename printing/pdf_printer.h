// A printer port that makes each print job a PDF file, for a client to be
// handed or for any printer of today. A job is everything printed from the
// end of the last job (or the opening of the port) to the end of this one:
// the end of a printout's print job, or a hand-over between programs. Its
// pages are sheets of continuous paper: 66 lines of 80 columns at 6 lines to
// the inch, on a Letter or A4 sheet (the 11 inches of the lines centred), in
// DejaVu Sans Mono, each CP437 byte drawn as its Unicode character. A form
// feed starts a new page, and so does a 67th line; a page with nothing
// printed on it (after a closing form feed) is not made. A job given a
// typeset page (the client page) is that one page instead, set in DejaVu
// Sans with its bars drawn as a chart, made smaller as a whole where it
// would not fit the sheet.
//
// The file goes into the port's folder named by the time the job ended and
// the words the job was named by, the client and the printout
// ("2026-12-24-1432-07-JANE-DOE-ANALYSIS.pdf"; the time alone for a job
// without them; "-2" and on for a second file of the same name), so the
// files sort by time. It is written whole through the host-file helper,
// under a temporary name that does not end in .pdf and renamed when
// complete: a half job is never seen as a PDF. endJob() throws PrinterError kFault, with what went
// wrong as its detail, when the folder or the file cannot be written; the job is kept, so the retry
// of the print error screen makes the file again.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "printing/printed_pages.h"
#include "printing/printer.h"

namespace tov2 {

class PdfPrinterPort : public PrinterPort {
 public:
  static constexpr int kLinesPerPage = kPrintedPageLines;

  // The time a file is named by; the local time when not given.
  using Now = std::function<std::tm()>;
  // Writes the finished file whole; writeHostFile when not given (a test
  // makes it fail).
  using Write = std::function<void(const std::string& file, const std::string& bytes)>;

  // `openCommand`: run on each finished file, its name as "$1", in the
  // background (for example "xdg-open"); empty for none.
  PdfPrinterPort(std::string folder, std::string openCommand = "", Now now = {}, Write write = {},
                 PaperSize paper = PaperSize::kLetter);
  // A job still held is made into a file, its failures unreported.
  ~PdfPrinterPort() override;

  void send(const std::string& bytes) override { job_ += bytes; }
  void endJob() override;
  void discardJob() override {
    job_.clear();
    words_.clear();
    page_.reset();
  }
  bool typesets() const override { return true; }
  void typeset(const TypesetPage& page) override { page_ = page; }
  std::string whereJobWent() const override;
  std::string goesTo() const override;
  // The file name takes fileNameWords of `words` (at most 48 characters).
  void nameJob(const std::string& words) override;

  // The file the last job became.
  const std::string& lastFile() const { return lastFile_; }

 private:
  std::string freeName() const;

  std::string folder_;
  std::string openCommand_;
  Now now_;
  Write write_;
  PaperSize paper_;
  std::string job_;
  std::optional<TypesetPage> page_;
  std::string words_;
  std::string lastFile_;
};

}  // namespace tov2
