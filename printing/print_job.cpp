#include "printing/print_job.h"

#include "formats/numbers.h"

namespace tov2 {

PrintJob::PrintJob(Printer& printer, ScreenRoutines& routines, bool mayGiveUp)
    : printer_(printer), routines_(routines), errors_(routines, mayGiveUp) {}

PrintJob::~PrintJob() {
  if (ended_) return;
  // A job cut short by an exception still reaches the printer; a port that
  // fails now has nobody left to report to.
  try {
    printer_.endJob();
  } catch (const PrinterError&) {
  }
}

PrintJob& PrintJob::text(const std::string& t) {
  if (t.empty()) return *this;
  return attempt([&] { printer_.print(t); });
}

PrintJob& PrintJob::lines(const std::string& t) {
  if (t.empty()) return *this;
  return attempt([&] { printer_.printLines(t); });
}

PrintJob& PrintJob::at(int column) {
  return attempt([&] { printer_.tab(column); });
}

PrintJob& PrintJob::lineEnd() {
  return attempt([&] { printer_.lineEnd(); });
}

PrintJob& PrintJob::formFeed() {
  return attempt([&] { printer_.formFeed(); });
}

PrintJob& PrintJob::blanks(int n) { return rule(n, ' '); }

PrintJob& PrintJob::rule(int n, char c) {
  if (n <= 0) return *this;
  return text(std::string(static_cast<size_t>(n), c));
}

PrintJob& PrintJob::masked(std::string_view mask, float value) {
  return masked(PrintMask(mask), value);
}

PrintJob& PrintJob::masked(const PrintMask& mask, float value) {
  number_.clear();
  mask.append(number_, value);
  return text(number_);
}

PrintJob& PrintJob::number(float value) {
  number_.clear();
  appendPlainNumber(number_, value);
  return text(number_);
}

PrintJob& PrintJob::typeset(const TypesetPage& page) {
  return attempt([&] { printer_.typeset(page); });
}

PrintJob& PrintJob::check() {
  return attempt([&] { printer_.check(); });
}

PrintJob& PrintJob::named(const std::string& client, const std::string& printout) {
  printer_.nameJob(client + " " + printout);
  return *this;
}

void PrintJob::end() {
  if (ended_) return;
  try {
    attempt([&] { printer_.endJob(); });
  } catch (const PrintJobAbandoned&) {
    // Given up at its very end: the port lets the job go instead of trying
    // it again behind the user's back.
    ended_ = true;
    printer_.discardJob();
    throw;
  }
  ended_ = true;
  tellWhereItWent();
}

void PrintJob::tellWhereItWent() {
  const std::string where = printer_.whereJobWent();
  if (!where.empty()) routines_.momentNotice(kWhereRow, where);
}

}  // namespace tov2
