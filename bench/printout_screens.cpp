// printout_screens [ROUNDS]: the printout run as a user meets it, through
// the screens with the real clock: a 40-food analysis (foods on data disks 2
// and 3, the disk changer on, the printer a file), printouts 1, 2 and 3
// chosen on the printout menu, then RETURN; timed from RETURN until the
// proceed options wait for a key. A key is pressed as soon as each notice
// shows (the CSV saved, the print job, each disk change). Goal: a median
// under 300 ms. For comparison, two rounds in which nobody presses a key
// and every notice stands its full time.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/figure.h"
#include "reports/report_writer.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"

namespace {

using namespace tov2;

// Keys from a list; the moment the list runs out is the end of the run.
class UserTerminal : public Terminal {
 public:
  UserTerminal(std::deque<std::string> keys, bool pressesOn)
      : keys_(std::move(keys)), pressesOn_(pressesOn) {}
  void show(const Screen& screen) override { shown = &screen; }
  std::string readKey() override {
    if (keys_.empty()) throw InputEnded("the run reached the next menu");
    std::string k = keys_.front();
    keys_.pop_front();
    if (keys_.empty()) watch.restart();  // RETURN on the printout menu
    return k;
  }
  std::string readKeyWithin(std::chrono::milliseconds limit) override {
    ++notices;
    if (pressesOn_) return key::extended(134);  // F12, a key no screen takes
    std::this_thread::sleep_for(limit);
    return "";
  }
  bench::Stopwatch watch;
  int notices = 0;
  const Screen* shown = nullptr;

 private:
  std::deque<std::string> keys_;
  bool pressesOn_;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  testing::TestMachine t;
  t.shared.colourSet = 7;
  const std::string disk3 = testing::makeDataDisk3(t);
  AnalysisBlock& a = testing::fillAnalysis(t);
  for (int k = 0; k < AnalysisBlock::kMaxFoods; ++k) {
    // The last ten from disk 3: a change of disks on the way.
    const bool onDisk3 = k >= 30;
    const float code = static_cast<float>(onDisk3 ? 4001 + 97 * k : 1 + 97 * k);
    std::vector<float> values;
    for (int n = 1; n <= 24; ++n) values.push_back(1.5f * static_cast<float>(n + k));
    testing::storeFood(t, onDisk3 ? disk3 : "DISK2", code,
                       testing::foodRecord("FOOD NUMBER " + std::to_string(k + 1), "1 CUP",
                                           0.25f * static_cast<float>(k % 5), values));
    testing::addFood(a, code, 1.0f + static_cast<float>(k % 3) * 0.5f, "L");
  }
  const AnalysisBlock prepared = a;
  t.drives.setDiskChanger(true);
  const std::string printed = (t.workspace / "PRINTER.TXT").string();

  auto round = [&](bool pressesOn, int& notices) {
    t.shared.analysis = prepared;
    t.shared.modeCode = 0;
    t.drives.insert('B', "DISK2");
    UserTerminal terminal({"1", "2", "3", key::kEnter}, pressesOn);
    RealClock clock;
    Console console(terminal, clock);
    Printer printer(std::make_unique<FilePrinterPort>(printed));
    Machine m{console, printer, t.drives, clock, t.shared, t.settings, t.diets, t.exports};
    reports::ReportWriter writer(m);
    try {
      writer.run();
      std::fprintf(stderr, "the run ended without reaching the proceed options\n");
      std::exit(1);
    } catch (const InputEnded&) {
    }
    const bench::Times times = terminal.watch.elapsed();
    notices = terminal.notices;
    if (console.screen().rowText(5).find("PROCEED OPTIONS") == std::string::npos) {
      std::fprintf(stderr, "the run stopped elsewhere:\n");
      for (int row = 1; row <= kRows; ++row)
        std::fprintf(stderr, "|%s|\n", console.screen().rowText(row).c_str());
      std::exit(1);
    }
    return times;
  };
  std::vector<bench::Times> pressed, waited;
  int notices = 0;
  for (int r = 0; r < rounds; ++r) pressed.push_back(round(true, notices));
  for (int r = 0; r < 2; ++r) waited.push_back(round(false, notices));
  std::printf("printout menu RETURN to the proceed options, 3 printouts of 40 foods: %d notices\n",
              notices);
  bench::printTimedFigure("printouts 1-3 through the screens, a key at each notice", pressed,
                          300.0);
  bench::printTimedFigure("printouts 1-3 through the screens, no key (the notices' full time)",
                          waited);
  return 0;
}
