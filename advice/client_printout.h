// ADVICE, the client printout: what the dietitian hands the client after an
// analysis. Started by REPORTS with the mode code -79 once it has written
// CPFILE and printed the printout's title; reads CPFILE, the messages of
// MSGFIL and the foods it may suggest (SUGGEST, beside them on the program
// disk; without it the page suggests nothing), lets the user add any of the
// custom messages 30 to 34, prints the client page (advice/client_page.h) on
// one sheet, set in its own type by a port that typesets (the PDF), and
// starts REPORTS with -69 (the proceed options), the analysis block as it
// found it. A CPFILE or MSGFIL that cannot be read is reported, nothing is
// printed, and REPORTS follows all the same.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formats/msgfil.h"
#include "formats/suggestion_file.h"
#include "handover/client_printout_file.h"
#include "printing/print_job.h"
#include "printing/typeset_page.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::advice {

inline constexpr int kFirstCustomMessage = 30;
inline constexpr int kCustomMessages = 5;  // 30 to 34

class ClientPrintout : public Program {
 public:
  explicit ClientPrintout(Machine& machine);
  std::string run() override;

 private:
  bool readFiles();
  void chooseCustomMessages();
  void drawChoice();
  void print();
  TypesetPage page() const;
  std::string nutrientName(int n) const;
  std::string unit(int n) const;
  void showPrinting();
  void showFailure(const std::string& message);

  ScreenRoutines routines_;
  ClientPrintoutFile file_;
  std::vector<bool> used_;  // nutrients 1 to N: used by the analysis
  std::array<MessageLines, kMessageCount> messages_;
  std::array<bool, kCustomMessages> chosen_{};
  std::vector<SuggestedFood> suggestions_;
};

}  // namespace tov2::advice
