// Kill -9 while the system stores: a child process stores version after
// version of a file, the test kills it at a random moment, and then every
// file must hold an old or a new version whole, the disk must still read,
// and (for foods) no code may be handed out twice.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "disks/host_drives.h"
#include "formats/foodbase.h"
#include "formats/format_error.h"
#include "formats/msgfil.h"
#include "formats/nutrients.h"
#include "rda/standards.h"
#include "tests/fuzz/file_readers.h"
#include "tests/support/test_machine.h"

namespace tov2::fuzz {
namespace {

using testing::TestMachine;

constexpr int kRounds = 12;

// Runs `store(drives, version)` for version after version in a child until
// the child is killed, between 0 and 25 ms after it started.
void storeUntilKilled(TestMachine& t, std::mt19937& random, long firstVersion,
                      const std::function<void(Drives&, long)>& store) {
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    HostDrives drives(t.workspace);
    for (long v = firstVersion;; ++v) {
      try {
        store(drives, v);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "the storing child failed: %s\n", e.what());
        ::_exit(2);
      }
    }
  }
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution<int>(0, 25000)(random)));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the storing child ended by itself: status " << status;
}

void expectDiskReads(TestMachine& t) {
  HostDrives fresh(t.workspace);  // as a new run of the system finds the disks
  SweepResult sweep = readEveryFile(fresh, t.workspace);
  for (const auto& f : sweep.failures) ADD_FAILURE() << f;
  // What a killed rewrite left under a temporary name is gone once the disk
  // was used, so it counts against no disk's size.
  for (auto& disk : std::filesystem::directory_iterator(t.workspace / "disks")) {
    for (auto& file : std::filesystem::directory_iterator(disk.path())) {
      EXPECT_EQ(file.path().filename().string().find('~'), std::string::npos) << file.path();
    }
  }
}

MessageLines messageVersion(long v) {
  MessageLines lines = emptyMessage();
  for (int k = 0; k < 4; ++k)
    lines[k] = "VERSION " + std::to_string(v) + " LINE " + std::to_string(k + 1);
  return lines;
}

TEST(KilledWhileStoring, AMessageIsAVersionWhole) {
  TestMachine t;
  const MessageLines neighbour = readMessage(t.drives, 29);
  std::mt19937 random(11);
  for (int round = 0; round < kRounds; ++round) {
    storeUntilKilled(t, random, round * 100000L,
                     [](Drives& d, long v) { writeMessage(d, 30, messageVersion(v)); });
    MessageLines got = readMessage(t.drives, 30);
    if (got[0].rfind("VERSION ", 0) != 0) continue;  // killed before the first store
    long v = std::stol(got[0].substr(8));
    EXPECT_EQ(got, messageVersion(v)) << "round " << round;
    EXPECT_EQ(readMessage(t.drives, 29), neighbour) << "a neighbouring record changed";
  }
  expectDiskReads(t);
}

TEST(KilledWhileStoring, AStandardsRecordsAreEachAVersionWhole) {
  TestMachine t;
  std::mt19937 random(12);
  auto values = [](long v) {
    SubgroupValues s;
    s.first = 1;
    s.values.fill(static_cast<float>(v % 10));
    return s;
  };
  for (int round = 0; round < kRounds; ++round) {
    storeUntilKilled(t, random, round * 100000L, [&](Drives& d, long v) {
      writeStandardHeader(d, {3, "STD " + std::to_string(v % 1000), {1, 1, 0, 0, 0}});
      writeSubgroup(d, 3, 2, values(v));
      writeSubgroup(d, 3, 3, values(v));
    });
    if (!t.drives.exists("RDA3")) continue;
    StandardHeader header = readStandardHeader(t.drives, 3);
    EXPECT_EQ(header.name.substr(0, 4), "STD ");
    for (long r = 2; r <= 3; ++r) {
      if (!subgroupStored(t.drives, 3, r)) continue;
      SubgroupValues s = readSubgroup(t.drives, 3, r);
      EXPECT_EQ(s, values(static_cast<long>(s.values[0])))
          << "record " << r << " of round " << round;
    }
  }
  expectDiskReads(t);
}

TEST(KilledWhileStoring, TheNutrientNamesAreAVersionWhole) {
  TestMachine t;
  const NutrientNames seed = readNutrients(t.drives);
  std::mt19937 random(13);
  for (int round = 0; round < kRounds; ++round) {
    storeUntilKilled(t, random, round * 100000L, [&](Drives& d, long v) {
      NutrientNames n = seed;
      n.push_back({"ADDED " + std::to_string(v), "ADDED.(MG)"});
      writeNutrients(d, n);
    });
    NutrientNames got = readNutrients(t.drives);
    ASSERT_GE(got.size(), seed.size());
    EXPECT_TRUE(std::equal(seed.begin(), seed.end(), got.begin()));
    if (got.size() > seed.size()) {
      EXPECT_EQ(got.back().name.substr(0, 6), "ADDED ");
    }
  }
  expectDiskReads(t);
}

TEST(KilledWhileInitializingADataDisk, TheDiskIsBlankOrWholeAndCanBeInitializedAgain) {
  TestMachine t;
  std::mt19937 random(14);
  t.drives.insert('B', "BLANK");
  for (int round = 0; round < kRounds; ++round) {
    std::string disk = "CRASH" + std::to_string(round);
    std::filesystem::create_directories(t.workspace / "disks" / disk);
    t.drives.insert('B', disk);
    storeUntilKilled(t, random, 0, [](Drives& d, long) {
      initializeDataDisk(d, "B:", 40);
      ::pause();  // made: wait for the kill
    });
    HostDrives fresh(t.workspace);
    if (!fresh.exists("B:CONFILE")) {
      // Left half made: it still reads as blank and takes the initialization.
      initializeDataDisk(fresh, "B:", 40);
    }
    EXPECT_EQ(readDiskIdentity(fresh, "B:"), (DiskIdentity{41, 40}));
    for (int file = 41; file <= 80; ++file) {
      EXPECT_TRUE(fresh.exists("B:FILE" + std::to_string(file) + ".DAT"))
          << disk << " file " << file;
    }
  }
  expectDiskReads(t);
}

// Foods added one after another, each named by its order: after every kill
// and a new run, codes and names still rise together, so no code was given
// to two foods.
TEST(KilledWhileAddingFoods, NoCodeIsHandedOutTwice) {
  TestMachine t;
  std::mt19937 random(15);
  const int nutrients = static_cast<int>(readNutrients(t.drives).size());
  for (int round = 0; round < kRounds; ++round) {
    storeUntilKilled(t, random, (round + 1) * 100000L, [&](Drives& d, long v) {
      FoodRecord food;
      food.name = "CRASH " + std::to_string(v);
      food.servingSize = "1 SERVING";
      food.cost = 1;
      addFood(d, "B:", food, nutrients);
    });
  }
  HostDrives fresh(t.workspace);
  DiskIdentity id = readDiskIdentity(fresh, "B:");
  float highest = id.highestStoredCode(readFoodsInFile(fresh, "B:", id));
  ASSERT_GT(highest, 1.0f) << "no food was added";
  long before = 0;
  for (float code = 1; code <= highest; ++code) {
    std::string name = readFood(fresh, "B:", code).name;
    ASSERT_EQ(name.substr(0, 6), "CRASH ") << "code " << code << " was never stored";
    long order = std::stol(name.substr(6));
    EXPECT_GT(order, before) << "code " << code << " was given to a later food as well";
    before = order;
  }
  expectDiskReads(t);
}

}  // namespace
}  // namespace tov2::fuzz
