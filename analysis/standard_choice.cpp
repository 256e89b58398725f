// The choice of the dietary standard on the client data screen: the
// standards listed by name, and for the U.S.RDA the protein quality.
#include "analysis/analysis_screens.h"
#include "analysis/client_standard.h"
#include "rda/standards.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

constexpr int kListRow = 17;
constexpr int kStandardRow = 20;
// On a row of its own, so the chosen standard stays in sight.
constexpr int kProteinRow = 21;
constexpr int kNameWidth = 26;

class StandardChoice {
 public:
  StandardChoice(AnalysisContext& context, ClientData& client) : c_(context), client_(client) {}

  void run() {
    drawStandards();
    for (;;) {
      client_.standard =
          c_.askUntil(kStandardRow, "DIETARY STANDARD (1 TO 5) ->",
                      [&](const std::string& t) { return checkStandard(t, c_.standards); });
      client_.proteinSet = 0;
      if (client_.standard == kUsRdaStandard) {
        client_.proteinSet =
            c_.askUntil(kProteinRow, "U.S.RDA PROTEIN QUALITY 1 - LOW, 2 - HIGH ->", checkProtein);
      }
      AnalysisBlock& b = c_.block();
      ClientStandard s = standardForClient(c_.machine.drives, client_, b.nutrientCount);
      if (s.error.empty()) {
        putClientData(b, client_);
        putStandard(b, s.standard, s.values);
        if (client_.standard == kUsRdaStandard &&
            !usRdaFitsClient(client_.age, client_.pregnancy)) {
          c_.message(kUsRdaAdultsNotice);  // stays in sight for the next answer
        }
        return;
      }
      c_.message(s.error);
    }
  }

 private:
  void drawStandards() {
    c_.show(kListRow, "DIETARY STANDARDS:");
    for (int row = 0; row < 2; ++row) {
      std::string line;
      for (int s = row * 3 + 1; s <= row * 3 + 3 && s <= kStandards; ++s) {
        line +=
            padded(" " + std::to_string(s) + " - " + c_.standardNames[static_cast<size_t>(s - 1)],
                   kNameWidth);
      }
      c_.show(kListRow + 1 + row, line);
    }
  }

  AnalysisContext& c_;
  ClientData& client_;
};

}  // namespace

void standardChoice(AnalysisContext& context, ClientData& client) {
  StandardChoice(context, client).run();
}

}  // namespace tov2::analysis
