// A food stored onto a data disk of the host with the store's hold (the lock
// file and the flock, the read-back of the record and the control file),
// paired with the same writes made plainly without hold or read-back. Goal:
// a store well under a second (here: 50 ms a store).
#include <iostream>

#include "bench/figure.h"
#include "disks/host_drives.h"
#include "formats/foodbase.h"
#include "tests/support/test_machine.h"

using namespace tov2;

int main() {
  testing::TestMachine t;
  HostDrives& drives = t.hostDrives;
  const DiskIdentity first{1, 0};
  writeDiskIdentity(drives, "B:", first);
  writeFoodsInFile(drives, "B:", first, 0);
  FoodRecord food;
  food.name = "BENCH FOOD";
  constexpr int kRounds = 200;
  std::vector<bench::Times> held, plain;
  for (int i = 0; i < kRounds; ++i) {
    bench::Stopwatch watch;
    const AddedFood added = addFood(drives, "B:", food, 24);
    held.push_back(watch.elapsed());
    if (added.outcome != AddedFood::kAdded) {
      std::cerr << "store refused\n";
      return 1;
    }
    // The plain way: the same three writes again, for the food just
    // stored, without the hold and the read-backs.
    watch.restart();
    const FoodPlace place = foodPlace(added.code);
    const DiskIdentity id{static_cast<float>(place.file), 0};
    writeFood(drives, "B:", added.code, food, 24);
    writeDiskIdentity(drives, "B:", id);
    writeFoodsInFile(drives, "B:", id, static_cast<float>(place.record));
    plain.push_back(watch.elapsed());
  }
  bool met = bench::printTimedFigure("store a food with the disk's hold (ms)", held, 50.0);
  bench::printRatioFigure("store with hold / the same writes unheld", held, plain);
  (void)met;  // a missed goal is a line of the table
  return 0;
}
