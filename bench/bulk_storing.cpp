// bulk_storing [ROUNDS]: the 7000 shipped foods stored whole (each data base
// file, CONFILE and category file written once into a staged set, then put
// in place) against the same files written the plain safe way with the same
// syncs (bench/plain_files.h), paired in one process over the same rounds:
// making a new workspace, and an import that replaces the foods of a
// workspace. Median of ROUNDS (at least 11) wall and CPU times, with the
// spread. Goals: each whole store under 300 ms wall, and within 1.5 times
// the plain writing of its files. A missed goal is reported; the run still
// ends with 0.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "bench/figure.h"
#include "bench/plain_files.h"
#include "importers/food_filing.h"
#include "importers/usda_food_file.h"

namespace fs = std::filesystem;
using namespace tov2;

namespace {

constexpr double kGoalMs = 300.0;
constexpr double kGoalRatio = 1.5;

bench::Times timed(const std::function<void()>& work) {
  bench::Stopwatch watch;
  work();
  return watch.elapsed();
}

void report(const std::string& what, const std::vector<bench::Times>& whole,
            const std::vector<bench::Times>& plain) {
  bench::printTimedFigure(what + ", whole files", whole, kGoalMs);
  bench::printRatioFigure(what + ", whole files / the same files written plainly", whole, plain,
                          kGoalRatio);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = std::max(11, argc > 1 ? std::atoi(argv[1]) : 11);
  char pattern[] = "/tmp/tov2-bulk-XXXXXX";
  const fs::path dir = ::mkdtemp(pattern);
  const FoodSet set = readFoodFile(fs::path(TOV2_DATA_DIR) / kUsdaFoodFile);
  // The files each store leaves: a new workspace all of its files, an import
  // those that a workspace of the standards alone lacks or holds otherwise.
  ensureWorkspace(dir / "full");
  ensureWorkspace(dir / "standards", WorkspaceData::kStandards);
  const bench::FileTree created = bench::filesUnder(dir / "full");
  const bench::FileTree imported =
      bench::changedFiles(created, bench::filesUnder(dir / "standards"));
  std::vector<bench::Times> createWhole, createPlain, importWhole, importPlain;
  for (int r = 0; r < rounds; ++r) {
    const fs::path whole = dir / ("whole" + std::to_string(r));
    const fs::path plain = dir / ("plain" + std::to_string(r));
    // Paired: the two sides of a figure run back to back, in turns first.
    auto pair = [&](bool wholeFirst, const std::function<void()>& wholeWork,
                    const std::function<void()>& plainWork, std::vector<bench::Times>& a,
                    std::vector<bench::Times>& b) {
      for (int side = 0; side < 2; ++side) {
        if ((side == 0) == wholeFirst) {
          a.push_back(timed(wholeWork));
        } else {
          b.push_back(timed(plainWork));
        }
      }
    };
    pair(
        r % 2 == 0, [&] { ensureWorkspace(whole); }, [&] { bench::writePlainly(plain, created); },
        createWhole, createPlain);
    fs::remove_all(plain);
    pair(
        r % 2 == 1, [&] { fileFoodSet(whole, set, true); },
        [&] { bench::writePlainly(plain, imported); }, importWhole, importPlain);
    fs::remove_all(whole);
    fs::remove_all(plain);
  }
  fs::remove_all(dir);
  std::printf(
      "bulk storing of the 7000 shipped foods, %d paired rounds: %zu files made by a new "
      "workspace, %zu by an import\n",
      rounds, created.size(), imported.size());
  report("new workspace", createWhole, createPlain);
  report("import (--replace)", importWhole, importPlain);
  return 0;
}
