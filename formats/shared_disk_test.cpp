// Two seats storing onto one data disk that a file share reaches: the lock
// file keeps their stores apart where the share passes no lock, and a store
// that finds another seat's write in between says so and keeps its food.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include <unistd.h>

#include "disks/host_drives.h"
#include "formats/foodbase.h"
#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

std::string nameOf(const FoodRecord& food) {
  return food.name.substr(0, food.name.find_last_not_of(' ') + 1);
}

FoodRecord named(const std::string& name) {
  FoodRecord food;
  food.name = name;
  return food;
}

// Another seat's whole store, on a share that passed it no lock, made as
// this seat's food record goes down: just before it, or just after it. The
// other seat read the same control file, so it takes the same code.
class SeatBeside : public FaultyDrives {
 public:
  enum When { kJustBefore, kJustAfter };
  SeatBeside(Drives& drives, When when) : FaultyDrives(drives), drives_(drives), when_(when) {}

  void writeRecord(const std::string& file, int length, long n, const std::string& bytes) override {
    const bool food = !done_ && length == kFoodRecordLength;
    if (food && when_ == kJustBefore) otherSeatStores(n);
    FaultyDrives::writeRecord(file, length, n, bytes);
    if (food && when_ == kJustAfter) otherSeatStores(n);
  }

 private:
  void otherSeatStores(long code) {
    done_ = true;
    writeFood(drives_, "B:", static_cast<float>(code), named("OTHER SEAT'S FOOD"), 24);
    const DiskIdentity id = readDiskIdentity(drives_, "B:");
    writeFoodsInFile(drives_, "B:", id, static_cast<float>(code));
  }

  Drives& drives_;
  When when_;
  bool done_ = false;
};

TEST(SharedDisk, AStoreThatMeetsAnotherSeatsWriteSaysSoAndKeepsItsFood) {
  struct Case {
    SeatBeside::When when;
    float code;               // where this seat's food ends up
    const char* atFirstCode;  // what food 1 holds afterwards
  } cases[] = {
      // The other seat's record went down first and this one over it: this
      // food is kept at the code, and the overlap is told (the other seat's
      // food must be stored again there).
      {SeatBeside::kJustBefore, 1.0f, "THIS SEAT'S FOOD"},
      // The other seat's record went down over this one: this food is
      // stored again at the next free code.
      {SeatBeside::kJustAfter, 2.0f, "OTHER SEAT'S FOOD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    testing::TestMachine t;
    writeDiskIdentity(t.drives, "B:", DiskIdentity{1, 0});
    writeFoodsInFile(t.drives, "B:", DiskIdentity{1, 0}, 0);
    SeatBeside drives(t.drives, c.when);
    AddedFood added = addFood(drives, "B:", named("THIS SEAT'S FOOD"), 24);
    ASSERT_EQ(added.outcome, AddedFood::kAdded);
    EXPECT_EQ(added.code, c.code);
    EXPECT_EQ(added.overlapped, std::vector<float>{1.0f});
    EXPECT_EQ(nameOf(readFood(t.drives, "B:", 1)), c.atFirstCode);
    EXPECT_EQ(nameOf(readFood(t.drives, "B:", c.code)), "THIS SEAT'S FOOD");
    const DiskIdentity id = readDiskIdentity(t.drives, "B:");
    EXPECT_EQ(id.highestStoredCode(readFoodsInFile(t.drives, "B:", id)), c.code);
  }
  // Without another seat the store says nothing of one.
  testing::TestMachine t;
  writeDiskIdentity(t.drives, "B:", DiskIdentity{1, 0});
  writeFoodsInFile(t.drives, "B:", DiskIdentity{1, 0}, 0);
  EXPECT_TRUE(addFood(t.drives, "B:", named("ALONE"), 24).overlapped.empty());
}

// Every write of the slowed seat waits, as over a slow share.
class SlowDrives : public FaultyDrives {
 public:
  using FaultyDrives::FaultyDrives;
  void writeRecord(const std::string& file, int length, long n, const std::string& bytes) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    FaultyDrives::writeRecord(file, length, n, bytes);
  }
};

bool run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// One data disk, a folder reached by two seats' workspaces through two bindfs
// mounts of it, which pass no flock between them (as many shares do). Seat 0
// stores a food with every write slowed; seat 1 stores one meanwhile. Both
// foods are kept, under two codes. TOV2_SHARED_DISK_RACES sets how many races
// (2 by default).
TEST(SharedDisk, TwoSeatsThroughTwoMountsKeepBothFoods) {
  if (::geteuid() != 0 || !fs::exists("/dev/fuse") || !run("command -v bindfs")) {
    GTEST_SKIP() << "needs root, /dev/fuse and bindfs to mount one folder twice";
  }
  testing::TestMachine seat0;
  testing::TestMachine seat1;
  const fs::path shared = seat0.workspace.parent_path() / "shared-disk";
  fs::rename(seat0.workspace / "disks" / "DISK2", shared);
  fs::remove_all(seat1.workspace / "disks" / "DISK2");
  std::vector<fs::path> mounts;
  for (int seat = 0; seat < 2; ++seat) {
    const fs::path mount = seat0.workspace.parent_path() / ("mount" + std::to_string(seat));
    fs::create_directories(mount);
    if (!run("bindfs --no-allow-other " + shared.string() + " " + mount.string())) {
      for (const fs::path& m : mounts) run("fusermount -u " + m.string());
      GTEST_SKIP() << "bindfs cannot mount here";
    }
    mounts.push_back(mount);
  }
  fs::create_directory_symlink(mounts[0], seat0.workspace / "disks" / "DISK2");
  fs::create_directory_symlink(mounts[1], seat1.workspace / "disks" / "DISK2");
  writeDiskIdentity(seat0.drives, "B:", DiskIdentity{1, 0});
  writeFoodsInFile(seat0.drives, "B:", DiskIdentity{1, 0}, 0);

  const char* asked = std::getenv("TOV2_SHARED_DISK_RACES");
  const int races = asked ? std::max(1, std::atoi(asked)) : 2;
  int lost = 0;
  for (int race = 0; race < races; ++race) {
    std::vector<int> statuses = testing::runInProcesses(2, [&](int seat) {
      HostDrives host((seat == 0 ? seat0 : seat1).workspace);
      SlowDrives slow(host);
      if (seat == 1) std::this_thread::sleep_for(std::chrono::milliseconds(200));
      Drives& drives = seat == 0 ? static_cast<Drives&>(slow) : host;
      const FoodRecord food =
          named("SEAT " + std::to_string(seat) + " RACE " + std::to_string(race));
      return addFood(drives, "B:", food, 24).outcome == AddedFood::kAdded ? 0 : 1;
    });
    EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
    std::set<std::string> names;
    for (int code = 1; code <= 2 * (race + 1); ++code) {
      names.insert(nameOf(readFood(seat0.drives, "B:", static_cast<float>(code))));
    }
    for (int seat = 0; seat < 2; ++seat) {
      if (!names.count("SEAT " + std::to_string(seat) + " RACE " + std::to_string(race))) ++lost;
    }
  }
  std::cout << "foods lost in " << races << " races: " << lost << "\n";
  EXPECT_EQ(lost, 0);
  const DiskIdentity id = readDiskIdentity(seat0.drives, "B:");
  EXPECT_EQ(id.highestStoredCode(readFoodsInFile(seat0.drives, "B:", id)),
            static_cast<float>(2 * races));
  EXPECT_FALSE(fs::exists(shared / kDiskLockFile));
  for (const fs::path& m : mounts) run("fusermount -u " + m.string() + " || umount " + m.string());
}

}  // namespace
}  // namespace tov2
