// bulk_storing [ROUNDS]: the 7000 shipped foods stored whole (each data base
// file, CONFILE and category file written once into a staged set) against
// the same foods stored food by food through the adding routine, paired in
// one process over the same foods and rounds: making a new workspace, and an
// import that replaces the foods of a workspace. Median of ROUNDS (at least
// 11) wall and CPU seconds, with the spread; the goal is under 0.3 s wall for
// each whole store. Ends with one line per figure; a missed goal is reported,
// the run still ends with 0.
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "bench/figure.h"
#include "disks/drives.h"
#include "disks/host_drives.h"
#include "formats/foodbase.h"
#include "formats/nutrients.h"
#include "importers/food_filing.h"
#include "importers/usda_food_file.h"
#include "tests/support/food_by_food.h"

namespace fs = std::filesystem;
using namespace tov2;

namespace {

constexpr double kGoalSeconds = 0.3;

struct Time {
  double wall = 0;
  double cpu = 0;
};

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Time timed(const std::function<void()>& work) {
  const double cpu = cpuSeconds();
  const auto wall = std::chrono::steady_clock::now();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
          cpuSeconds() - cpu};
}

struct Series {
  std::vector<Time> times;
  double median(double Time::*of) const {
    std::vector<double> v;
    for (const Time& t : times) v.push_back(t.*of);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  double least(double Time::*of) const {
    double m = times[0].*of;
    for (const Time& t : times) m = std::min(m, t.*of);
    return m;
  }
  double most(double Time::*of) const {
    double m = times[0].*of;
    for (const Time& t : times) m = std::max(m, t.*of);
    return m;
  }
};

// Makes the data disks of the workspace blank disks again.
void blankDataDisks(const fs::path& workspace) {
  for (const char* disk : {"DISK2", "DISK3"}) {
    fs::remove_all(workspace / "disks" / disk);
    fs::create_directories(workspace / "disks" / disk);
  }
}

void storeFoodByFood(const fs::path& workspace, const FoodSet& set) {
  HostDrives drives(workspace);
  drives.insert('A', "DISK1");
  const int nutrients = static_cast<int>(readNutrients(drives, "A:" + kNutrientFile).size());
  testing::storeFoodByFood(drives, set, nutrients, "DISK2", "DISK3");
}

void report(const char* what, const Series& whole, const Series& byFood) {
  const double wall = whole.median(&Time::wall);
  std::printf(
      "%s: whole files %.3f s wall (%.3f-%.3f), %.3f s CPU; food by food %.3f s wall "
      "(%.3f-%.3f), %.3f s CPU; %.1f times as fast; goal < %.1f s wall: %s\n",
      what, wall, whole.least(&Time::wall), whole.most(&Time::wall), whole.median(&Time::cpu),
      byFood.median(&Time::wall), byFood.least(&Time::wall), byFood.most(&Time::wall),
      byFood.median(&Time::cpu), byFood.median(&Time::wall) / wall, kGoalSeconds,
      wall < kGoalSeconds ? "met" : "MISSED");
  // The figure lines of the closing table of make bench, in milliseconds.
  auto inMs = [](const Series& series) {
    std::vector<bench::Times> ms;
    for (const Time& t : series.times) ms.push_back({t.wall * 1000.0, t.cpu * 1000.0});
    return ms;
  };
  bench::printTimedFigure(std::string(what) + ", whole files", inMs(whole), kGoalSeconds * 1000.0);
  bench::printRatioFigure(std::string(what) + ", food by food / whole files", inMs(byFood),
                          inMs(whole));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = std::max(11, argc > 1 ? std::atoi(argv[1]) : 11);
  char pattern[] = "/tmp/tov2-bulk-XXXXXX";
  const fs::path dir = ::mkdtemp(pattern);
  const FoodSet set = readFoodFile(fs::path(TOV2_DATA_DIR) / kUsdaFoodFile);
  Series createWhole, createByFood, importWhole, importByFood;
  for (int r = 0; r < rounds; ++r) {
    const fs::path whole = dir / ("whole" + std::to_string(r));
    const fs::path byFood = dir / ("byfood" + std::to_string(r));
    // Paired: the two sides of a figure run back to back, in turns first.
    auto creations = [&](bool wholeFirst) {
      for (int side = 0; side < 2; ++side) {
        if ((side == 0) == wholeFirst) {
          createWhole.times.push_back(timed([&] { ensureWorkspace(whole); }));
        } else {
          createByFood.times.push_back(timed([&] {
            ensureWorkspace(byFood, WorkspaceData::kStandards);
            blankDataDisks(byFood);
            storeFoodByFood(byFood, set);
          }));
        }
      }
    };
    auto imports = [&](bool wholeFirst) {
      for (int side = 0; side < 2; ++side) {
        if ((side == 0) == wholeFirst) {
          importWhole.times.push_back(timed([&] { fileFoodSet(whole, set, true); }));
        } else {
          blankDataDisks(byFood);
          importByFood.times.push_back(timed([&] { storeFoodByFood(byFood, set); }));
        }
      }
    };
    creations(r % 2 == 0);
    imports(r % 2 == 1);
    fs::remove_all(whole);
    fs::remove_all(byFood);
  }
  fs::remove_all(dir);
  std::printf("bulk storing of the 7000 shipped foods, median of %d paired rounds:\n", rounds);
  report("new workspace", createWhole, createByFood);
  report("import (--replace)", importWhole, importByFood);
  return 0;
}
