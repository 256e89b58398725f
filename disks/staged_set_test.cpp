// The swap of a staged set stopped at each of its renames and removals, and
// then started with its journal whole, removed, emptied or damaged.
#include "disks/staged_set.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>

#include "disks/host_file.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

using Files = std::map<std::string, std::string>;

// Every file under the folder (an empty folder as "NAME/"), by its path there.
Files filesOf(const fs::path& dir) {
  Files files;
  for (auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    if (entry.is_regular_file()) files[name] = readHostFile(entry.path());
    if (entry.is_directory() && fs::is_empty(entry.path())) files[name + "/"] = "";
  }
  return files;
}

void writeFiles(const fs::path& dir, const Files& files) {
  for (const auto& [name, bytes] : files) {
    fs::create_directories((dir / name).parent_path());
    writeHostFile(dir / name, bytes, Sync::kUnsynced);
  }
}

const Files kOld = {{"disks/DISK1/CONFILE", "0"},         {"disks/DISK1/BEVERAGE", "old drinks"},
                    {"disks/DISK2/CONFILE", "1"},         {"disks/DISK2/FILE1", "old foods 1"},
                    {"disks/DISK2/FILE2", "old foods 2"}, {"disks/DISK3/FILE41", "old foods 41"},
                    {"food-details", "old details"}};

// The set replaces two disks whole (the new DISK2 without FILE2), two files,
// and adds a file and a disk that were not there.
Files newFiles() {
  Files files = kOld;
  files.erase("disks/DISK2/FILE2");
  files["disks/DISK2/FILE1"] = "new foods 1";
  files["disks/DISK3/FILE41"] = "new foods 41";
  files["disks/DISK1/BEVERAGE"] = "new drinks";
  files["disks/DISK1/SPARES"] = "new spares";
  files["disks/DISK4/FILE60"] = "new foods 60";
  files["food-details"] = "new details";
  return files;
}

void installNewSet(const fs::path& workspace) {
  StagedSet set(workspace);
  const Files files = newFiles();
  for (const std::string disk : {"disks/DISK2", "disks/DISK3", "disks/DISK4"}) {
    const fs::path folder = set.folder(disk);
    for (const auto& [name, bytes] : files) {
      if (name.rfind(disk + "/", 0) == 0) writeHostFile(set.root() / name, bytes, Sync::kUnsynced);
    }
    (void)folder;
  }
  for (const std::string name : {"disks/DISK1/BEVERAGE", "disks/DISK1/SPARES", "food-details"}) {
    writeHostFile(set.file(name), files.at(name), Sync::kUnsynced);
  }
  set.install();
}

// Runs `work` in a child stopped by SIGKILL at its step `at`; true when it was.
template <typename Work>
bool killedAtStep(int at, Work work) {
  pid_t pid = ::fork();
  if (pid == 0) {
    int steps = 0;
    setStagedSetStepHook([&] {
      if (steps++ == at) ::raise(SIGKILL);
    });
    try {
      work();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status);
}

template <typename Work>
int stepsOf(Work work) {
  int steps = 0;
  setStagedSetStepHook([&] { ++steps; });
  work();
  setStagedSetStepHook(nullptr);
  return steps;
}

class StagedSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In memory where the machine has it: the test is of stops of the
    // process, and its thousands of runs need not wait on the disk's syncs.
    const fs::path under =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (under / "tov2-staged-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

enum class Journal { kWhole, kRemoved, kEmptied, kDamaged };

void treat(const fs::path& journal, Journal how) {
  if (!fs::exists(journal)) return;
  if (how == Journal::kRemoved) fs::remove(journal);
  if (how == Journal::kEmptied) writeHostFile(journal, "");
  if (how == Journal::kDamaged) {  // cut in the middle of a line
    std::string text = readHostFile(journal);
    writeHostFile(journal, text.substr(0, text.size() / 2));
  }
}

// Stopped at every step of the swap, with the journal then whole, removed,
// emptied or damaged, and the next start stopped at every step of its own
// work too: the workspace holds the old set whole or the new one, nothing
// staged is left, and the notice says which.
TEST_F(StagedSetTest, AStopAnywhereLeavesOneSetWholeAndTheNoticeTrue) {
  const fs::path ws = dir / "ws";
  writeFiles(ws, kOld);
  const int swapSteps = stepsOf([&] { installNewSet(ws); });
  ASSERT_EQ(filesOf(ws), newFiles());
  ASSERT_GT(swapSteps, 10);

  std::map<StagedSetOutcome, int> outcomes;
  std::map<StagedSetOutcome, int> firstStarts[4];  // by journal, the start not stopped
  int runs = 0, oldWhole = 0, newWhole = 0, startsKilled = 0;
  for (Journal how : {Journal::kWhole, Journal::kRemoved, Journal::kEmptied, Journal::kDamaged}) {
    for (int at = 0; at < swapSteps; ++at) {
      // The start after the kill, itself stopped at each of its steps (-1: not stopped).
      for (int startStop = -1;; ++startStop) {
        fs::remove_all(ws);
        writeFiles(ws, kOld);
        ASSERT_TRUE(killedAtStep(at, [&] { installNewSet(ws); })) << at;
        treat(ws / "staged" / "JOURNAL", how);
        if (startStop >= 0) {
          if (!killedAtStep(startStop, [&] { finishStagedSet(ws); })) break;
          ++startsKilled;
        }
        const StagedSetOutcome outcome = finishStagedSet(ws);
        ++runs;
        ++outcomes[outcome];
        for (const char* left : {"staged", "staged-finished", "staged-undone"}) {
          EXPECT_FALSE(fs::exists(ws / left)) << left << " after a stop at " << at;
        }
        const Files now = filesOf(ws);
        const bool isOld = now == kOld, isNew = now == newFiles();
        oldWhole += isOld;
        newWhole += isNew;
        EXPECT_TRUE(isOld || isNew) << "stop at " << at << ", start stop " << startStop;
        // The notice is true whenever there is one; a start that follows
        // a killed start may find the work done already (no notice).
        const bool saysNew =
            outcome == StagedSetOutcome::kFinished || outcome == StagedSetOutcome::kClearedUp;
        if (outcome != StagedSetOutcome::kNone) {
          EXPECT_EQ(saysNew, isNew) << "the notice at a stop at " << at << ", start stop "
                                    << startStop << ": " << stagedSetNotice(outcome);
        }
        if (startStop < 0) {
          ++firstStarts[static_cast<int>(how)][outcome];
          EXPECT_NE(outcome, StagedSetOutcome::kNone) << at;
          if (how == Journal::kWhole) {
            EXPECT_TRUE(isNew) << "a whole journal is finished";
          }
        }
      }
    }
  }
  std::cout << "staged set: " << swapSteps << " steps of a swap, " << runs
            << " starts after a kill (" << startsKilled
            << " of them after a start killed too): old set whole " << oldWhole
            << ", new set whole " << newWhole << "; finished "
            << outcomes[StagedSetOutcome::kFinished] << ", undone "
            << outcomes[StagedSetOutcome::kUndone] << ", cleared up "
            << outcomes[StagedSetOutcome::kClearedUp] << "\n";
  const char* journals[] = {"whole", "removed", "emptied", "damaged"};
  for (int j = 0; j < 4; ++j) {
    std::cout << "  journal " << journals[j] << ": finished "
              << firstStarts[j][StagedSetOutcome::kFinished] << ", undone "
              << firstStarts[j][StagedSetOutcome::kUndone] << ", cleared up "
              << firstStarts[j][StagedSetOutcome::kClearedUp] << "\n";
  }
  EXPECT_EQ(oldWhole + newWhole, runs);
  EXPECT_GT(outcomes[StagedSetOutcome::kUndone], 0);
  EXPECT_GT(outcomes[StagedSetOutcome::kClearedUp], 0);
}

// A set an earlier version left half swapped without its journal (DISK2
// taken out to staged/old, the new one not in): nothing is removed, and the
// stop says what to do.
TEST_F(StagedSetTest, AnEarlierHalfSwapWithoutItsJournalIsKeptWithAdvice) {
  const fs::path ws = dir / "ws";
  writeFiles(ws, kOld);
  fs::create_directories(ws / "staged" / "old" / "disks");
  fs::rename(ws / "disks" / "DISK2", ws / "staged" / "old" / "disks" / "DISK2");
  writeFiles(ws / "staged" / "new", {{"disks/DISK2/FILE1", "new foods 1"}});
  const Files before = filesOf(ws);
  try {
    finishStagedSet(ws);
    ADD_FAILURE() << "went on";
  } catch (const StagedSetStuck& e) {
    EXPECT_NE(std::string(e.what()).find("move each back"), std::string::npos) << e.what();
  }
  EXPECT_EQ(filesOf(ws), before);
}

}  // namespace
}  // namespace tov2
