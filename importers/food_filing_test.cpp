// Storing a food set whole: the same bytes as the food adding routine food by
// food, and put in place in one step, so that kill -9 at any moment leaves the
// old set whole or the new one.
#include "importers/food_filing.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "disks/host_file.h"
#include "disks/staged_set.h"
#include "formats/nutrients.h"
#include "formats/suggestion_file.h"
#include "importers/food_set_details.h"
#include "importers/usda_food_file.h"
#include "tests/support/food_by_food.h"
#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

using Files = std::map<std::string, std::string>;

// Every file under the workspace's disks/, by its path there.
Files disksOf(const fs::path& workspace) {
  Files files;
  const fs::path disks = workspace / "disks";
  for (auto& entry : fs::recursive_directory_iterator(disks)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), disks).string()] = readHostFile(entry.path());
  }
  return files;
}

// What a stored set is: every file of the disks and the food details beside
// them.
Files setFilesOf(const fs::path& workspace) {
  Files files = disksOf(workspace);
  files[kFoodDetailsFile] = readHostFile(workspace / kFoodDetailsFile);
  return files;
}

// The shipped foods `from` to `from + count - 1` (from 0), with its spare names.
FoodSet shippedFoods(size_t from, size_t count) {
  static const FoodSet all = readFoodFile(fs::path(TOV2_DATA_DIR) / kUsdaFoodFile);
  FoodSet set;
  set.spareNames = all.spareNames;
  set.foods.assign(all.foods.begin() + static_cast<long>(from),
                   all.foods.begin() + static_cast<long>(from + count));
  return set;
}

int nutrientCount(const testing::TestMachine& t) {
  return static_cast<int>(readNutrients(t.drives, "A:" + kNutrientFile).size());
}

// A blank disk of that name in the workspace (a disk of the seed emptied).
void blankDisk(const testing::TestMachine& t, const std::string& disk) {
  fs::remove_all(t.workspace / "disks" / disk);
  fs::create_directories(t.workspace / "disks" / disk);
}

TEST(FoodSetStoring, EveryFileIsByteForByteWhatTheAddingRoutineLeavesFoodByFood) {
  struct Case {
    size_t foods;
    size_t foodsBefore;  // foods of an earlier import replaced (its disk 3 too)
  } cases[] = {{1, 0}, {250, 0}, {4000, 0}, {4130, 0}, {250, 4130}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.foods) + " foods after " + std::to_string(c.foodsBefore));
    const FoodSet set = shippedFoods(100, c.foods);
    testing::TestMachine whole;
    if (c.foodsBefore > 0) fileFoodSet(whole.workspace, shippedFoods(0, c.foodsBefore), false);
    FilingSummary filed = fileFoodSet(whole.workspace, set, c.foodsBefore > 0);

    testing::TestMachine byFood;
    blankDisk(byFood, "DISK2");
    const bool disk3 = c.foods > 4000 || c.foodsBefore > 4000;
    if (disk3) blankDisk(byFood, "DISK3");
    FilingSummary added = testing::storeFoodByFood(byFood.drives, set, nutrientCount(byFood),
                                                   "DISK2", disk3 ? "DISK3" : "");
    EXPECT_EQ(filed.onDisk2, added.onDisk2);
    EXPECT_EQ(filed.onDisk3, added.onDisk3);
    EXPECT_EQ(filed.perCategory, added.perCategory);
    const Files expected = disksOf(byFood.workspace);
    Files got = disksOf(whole.workspace);
    // The suggestions of the client page are the one file the filing adds
    // to what the adding routine leaves (suggestion_choice_test.cpp).
    EXPECT_EQ(got.erase("DISK1/" + kSuggestionFile), 1u);
    for (const auto& [name, bytes] : expected) {
      auto it = got.find(name);
      if (it == got.end()) {
        ADD_FAILURE() << name << " is missing";
      } else {
        EXPECT_TRUE(it->second == bytes) << name << " differs";
      }
    }
    for (const auto& [name, bytes] : got) EXPECT_TRUE(expected.count(name)) << name << " is extra";
    EXPECT_FALSE(fs::exists(whole.workspace / "staged"));
  }
}

// The kill test of the swap. The workspace holds set A or set B; a child
// stores the other one (--replace) and is killed, at a moment spread over the
// whole store or aimed at the swap (after its journal is written, or just
// before). The next start (finishStagedSet) must then find set A whole or set
// B whole, its food details with it, and nothing staged left.
TEST(FoodSetStoring, KilledAtAnyMomentTheWorkspaceHoldsTheOldSetWholeOrTheNew) {
  const int kills = std::getenv("TOV2_SWAP_KILLS") ? std::atoi(std::getenv("TOV2_SWAP_KILLS")) : 48;
  const FoodSet sets[2] = {shippedFoods(0, 4100), shippedFoods(4100, 300)};
  testing::TestMachine t;
  testing::TestMachine reference;
  Files whole[2];
  for (int s : {0, 1}) {
    fileFoodSet(reference.workspace, sets[s], true);
    whole[s] = setFilesOf(reference.workspace);
    EXPECT_EQ(whole[s][kFoodDetailsFile], foodDetailsText(foodSetDetails(sets[s])));
  }
  fileFoodSet(t.workspace, sets[0], false);
  ASSERT_TRUE(setFilesOf(t.workspace) == whole[0]);

  // How long an undisturbed store takes, for spreading the kills over it.
  auto started = std::chrono::steady_clock::now();
  fileFoodSet(t.workspace, sets[1], true);
  const auto storeTime = std::chrono::steady_clock::now() - started;
  int holding = 1;
  const fs::path journal = t.workspace / "staged" / "JOURNAL";

  std::mt19937 random(26);
  int oldWhole = 0, newWhole = 0, finished = 0, undone = 0, uncaught = 0;
  for (int k = 0; k < kills; ++k) {
    const int storing = 1 - holding;
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      try {
        fileFoodSet(t.workspace, sets[storing], true);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    const int aim = k % 3;
    if (aim == 0) {  // anywhere in the store
      auto us = std::chrono::duration_cast<std::chrono::microseconds>(storeTime).count();
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<long>(0, us)(random)));
    } else {  // at the swap: once its journal is there, then at most 2 ms on
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      // Looked for every 100 us: near enough to the swap, and no CPU taken
      // from the store.
      while (!fs::exists(journal) && std::chrono::steady_clock::now() < giveUp) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) break;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      if (aim == 2) {
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
      }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status)) ++uncaught;

    StagedSetOutcome outcome = finishStagedSet(t.workspace);
    if (outcome == StagedSetOutcome::kFinished) ++finished;
    if (outcome == StagedSetOutcome::kUndone) ++undone;
    EXPECT_FALSE(fs::exists(t.workspace / "staged"));
    const Files now = setFilesOf(t.workspace);
    if (now == whole[holding]) {
      ++oldWhole;
    } else if (now == whole[storing]) {
      ++newWhole;
      holding = storing;
    } else {
      ADD_FAILURE() << "kill " << k << ": the workspace holds neither set whole";
      fileFoodSet(t.workspace, sets[holding], true);
    }
  }
  std::cout << "kill test of the swap: " << kills << " kills (" << uncaught
            << " after the store had ended); old set whole " << oldWhole << ", new set whole "
            << newWhole << "; the next start finished " << finished << " swaps, undid " << undone
            << "\n";
  EXPECT_EQ(oldWhole + newWhole, kills);
  EXPECT_GT(finished, 0) << "no kill fell inside the swap";
  EXPECT_GT(undone, 0);
}

}  // namespace
}  // namespace tov2
