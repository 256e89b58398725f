#include "tests/fuzz/key_fuzzer.h"

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

#include "disks/disk_error.h"
#include "disks/drive_bay.h"
#include "formats/format_error.h"
#include "printing/printer.h"
#include "terminal/keys.h"
#include "tests/fuzz/file_readers.h"
#include "tests/fuzz/key_language.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/test_machine.h"

namespace tov2::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

// Every scan code a DOS keyboard sends after byte 0 that the terminal can
// deliver: F1-F10, the cursor block, F11 and F12, Shift-Tab.
constexpr int kScanCodes[] = {15, 59, 60, 61, 62, 63, 64, 65, 66, 67,  68, 71,
                              72, 73, 75, 77, 79, 80, 81, 82, 83, 133, 134};

// Letters the programs take as commands, so that the stream gets past their
// menus more often than uniform bytes would.
constexpr char kCommandLetters[] = "YNQHSRACDEPTXMLBFGWIyqnhsraep";

// Keys from a seeded generator; F10 opens the drive bay over the screen, as
// the real terminal does, with the following keys going to the bay.
class FuzzTerminal : public Terminal {
 public:
  FuzzTerminal(testing::TestMachine& t, const KeyFuzzOptions& o)
      : t_(t), options_(o), random_(o.seed) {}

  void show(const Screen& screen) override { shown_ = &screen; }

  std::string readKey() override {
    if (keys_ >= options_.keys) {
      // FUZZ_DUMP set: the last screen to stderr, to see where a run ended.
      if (std::getenv("FUZZ_DUMP") && shown_) {
        for (int r = 1; r <= 25; ++r) std::fprintf(stderr, "|%s|\n", shown_->rowText(r).c_str());
      }
      throw InputEnded("the fuzz keys are used up");
    }
    ++keys_;
    lastRead_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    if (options_.chaos && chance(2)) chaos();
    // While a program with a language runs, the drive bay gets its own keys
    // only, so that a disk taken out is soon put back (the plain keys' N
    // would pile up blank disks between the user and the system's disks).
    std::string k;
    if (inBay_) {
      k = language_ ? bayKey() : nextKey();
    } else {
      k = language_ && (!pending_.empty() || chance(language_->percent)) ? spokenKey() : nextKey();
    }
    if (k == key::extended(key::kScanF10)) {
      if (!inBay_ && shown_) {
        inBay_ = true;
        Screen under = *shown_;
        DriveBay bay(t_.drives, *this);
        bay.run(under);
        inBay_ = false;
      }
      return "";
    }
    return k;
  }
  // Keys come at once here, so a timed notice is ended by the next one.
  std::string readKeyWithin(std::chrono::milliseconds) override { return readKey(); }

  long keys() const { return keys_; }
  // The program now running, whose key language the stream then speaks.
  void enter(const std::string& program) {
    language_ = options_.spoken ? keyLanguageOf(program) : nullptr;
    pending_.clear();
  }
  long lastRead() const { return lastRead_.load(std::memory_order_relaxed); }

 private:
  bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random_) < percent; }
  int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(random_); }

  std::string nextKey() {
    int roll = upTo(99);
    if (roll < 20) return key::kEnter;
    if (roll < 34) return std::string(1, static_cast<char>('0' + upTo(9)));
    if (roll < 48) return std::string(1, kCommandLetters[upTo(sizeof kCommandLetters - 2)]);
    if (roll < 58) return std::string(1, static_cast<char>(32 + upTo(94)));
    if (roll < 62) return " ";
    if (roll < 66) return std::string(1, static_cast<char>(128 + upTo(127)));
    if (roll < 70) return std::string(1, key::kEscape);
    if (roll < 74) return std::string(1, key::kBackspace);
    if (roll < 78) return std::string(1, static_cast<char>(1 + upTo(30)));
    if (roll < 88) {
      int scan =
          chance(90) ? kScanCodes[upTo(sizeof kScanCodes / sizeof kScanCodes[0] - 1)] : upTo(255);
      return key::extended(scan);
    }
    if (roll < 98) return "";
    return key::extended(key::kScanF10);
  }

  // A key of the running program's language; a typed line comes one key at
  // a time from `pending_`, ended by RETURN.
  std::string spokenKey() {
    if (pending_.empty()) {
      int roll = upTo(99);
      if (roll < 25) return key::kEnter;
      if (roll < 45) return std::string(1, static_cast<char>('0' + upTo(9)));
      if (roll < 70) {
        const std::string& letters = language_->letters;
        char c = letters[static_cast<size_t>(upTo(static_cast<int>(letters.size()) - 1))];
        return std::string(
            1, chance(85) ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
      }
      if (roll < 80) {
        pending_ = std::to_string(upTo(chance(70) ? 20 : 9999)) + key::kEnter;
        if (chance(10)) pending_.insert(pending_.size() - 1, "." + std::to_string(upTo(99)));
      } else if (roll < 88) {
        const auto& lines = language_->lines;
        pending_ =
            lines[static_cast<size_t>(upTo(static_cast<int>(lines.size()) - 1))] + key::kEnter;
      } else if (roll < 94) {
        constexpr int kArrows[] = {key::kScanUp,    key::kScanDown,   key::kScanLeft,
                                   key::kScanRight, key::kScanPageUp, key::kScanPageDown};
        return key::extended(kArrows[upTo(5)]);
      } else if (roll < 97) {
        return std::string(1, key::kEscape);
      } else {
        return key::extended(key::kScanF10);
      }
    }
    std::string k(1, pending_.front());
    pending_.erase(0, 1);
    return k;
  }

  // A key of the drive bay: choose a disk, insert it, eject, leave.
  std::string bayKey() {
    switch (upTo(9)) {
      case 0:
      case 1: return key::kUp;
      case 2:
      case 3: return key::kDown;
      case 4:
      case 5: return "A";
      case 6: return "B";
      case 7: return "E";
      default: return std::string(1, key::kEscape);
    }
  }

  // One fault of the drives or the printer, or one put right.
  void chaos() {
    FaultyDrives& d = t_.drives;
    std::vector<std::string> disks = d.disks();
    const std::string& disk = disks[static_cast<size_t>(upTo(static_cast<int>(disks.size()) - 1))];
    char drive = chance(50) ? 'A' : 'B';
    switch (upTo(7)) {
      case 0: d.setWriteProtected(disk, chance(40)); break;
      case 1:
        d.setCapacity(disk, chance(50) ? 0 : static_cast<std::uintmax_t>(upTo(200000)));
        break;
      case 2: d.eject(drive); break;
      case 3: d.insert(drive, disk); break;
      case 4: t_.port->fail(static_cast<PrinterErrorKind>(upTo(2))); break;
      case 5: t_.port->failAfter(upTo(20), static_cast<PrinterErrorKind>(upTo(2))); break;
      default: t_.port->clearFault(); break;
    }
  }

  testing::TestMachine& t_;
  const KeyFuzzOptions& options_;
  std::mt19937_64 random_;
  const Screen* shown_ = nullptr;
  bool inBay_ = false;
  const KeyLanguage* language_ = nullptr;
  std::string pending_;  // the rest of a typed line
  long keys_ = 0;
  std::atomic<long> lastRead_{Clock::now().time_since_epoch().count()};
};

// Ends the process when the run reads no key for the hang limit: a program
// caught in a loop cannot be stopped any other way.
class HangWatch {
 public:
  HangWatch(const FuzzTerminal& terminal, const std::string& program, const KeyFuzzOptions& o)
      : thread_([this, &terminal, program, o] {
          std::unique_lock lock(mutex_);
          while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            auto idle = Clock::now().time_since_epoch() - Clock::duration(terminal.lastRead());
            if (!done_ && idle > o.hangLimit) {
              std::fprintf(stderr, "HANG: %s read no key for %lld s after %ld keys (seed %llu)\n",
                           program.c_str(), static_cast<long long>(o.hangLimit.count()),
                           terminal.keys(), static_cast<unsigned long long>(o.seed));
              std::fflush(stderr);
              std::_Exit(3);
            }
          }
        }) {}
  ~HangWatch() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

std::string describeFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of no standard kind";
  }
}

// Failures a program may leave to the dispatcher: the system's own kinds.
bool isSystemFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const DiskError&) {
    return true;
  } catch (const PrinterError&) {
    return true;
  } catch (const FormatError&) {
    return true;
  } catch (...) {
    return false;
  }
}

// The analysis the front end would leave for a program that works on it:
// three foods of data disk 2 on the U.S.RDA, so the run gets past the check
// of the block into the program itself.
void prepareAnalysis(testing::TestMachine& t) {
  AnalysisBlock& block = testing::fillAnalysis(t);
  testing::storeFood(t, "DISK2", 1,
                     testing::foodWith("APPLE, RAW", 0.3f, {{1, 81}, {2, 0.3f}, {8, 21}}));
  testing::storeFood(t, "DISK2", 2,
                     testing::foodWith("MILK, WHOLE, 1 CUP", 0.5f, {{1, 150}, {2, 8}, {3, 8.2f}}));
  testing::storeFood(t, "DISK2", 150,
                     testing::foodWith("BREAD, WHEAT", 0.1f, {{1, 65}, {7, 0}, {14, 132}}));
  testing::addFood(block, 1, 2, "B");
  testing::addFood(block, 2, 1, "L");
  testing::addFood(block, 150, 0.5f, "S");
}

}  // namespace

KeyFuzzResult fuzzKeys(const Registry& registry, const std::string& program,
                       const KeyFuzzOptions& options) {
  KeyFuzzResult result;
  result.program = program;
  testing::TestMachine t;
  FuzzTerminal terminal(t, options);
  Console console(terminal, t.clock);
  Machine machine{console, t.printer, t.drives, t.clock, t.shared, t.settings, t.diets, t.exports};
  if (needsAnalysisBlock(program)) prepareAnalysis(t);
  auto started = Clock::now();
  {
    HangWatch watch(terminal, program, options);
    FailureObserver onFailure = [&](const std::string& name, std::exception_ptr failure) {
      if (!isSystemFailure(failure)) {
        result.failures.push_back(name + " failed: " + describeFailure(failure));
      }
    };
    // Counts every program the dispatcher creates.
    Registry counted;
    for (const auto& name : registry.names()) {
      const ProgramFactory* factory = registry.find(name);
      counted.add(name, [&result, &terminal, factory, name](Machine& m) {
        ++result.handOvers;
        terminal.enter(name);
        return (*factory)(m);
      });
    }
    try {
      while (terminal.keys() < options.keys) runSystem(machine, counted, program, onFailure);
    } catch (const InputEnded&) {
    } catch (const std::exception& e) {
      result.failures.push_back(std::string("escaped the dispatcher: ") + e.what());
    } catch (...) {
      result.failures.push_back("an exception of no standard kind escaped the dispatcher");
    }
  }
  result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  result.keys = terminal.keys();
  result.printouts = t.port->jobsEnded();
  t.drives.setCapacity("DISK1", 0);
  SweepResult sweep = readEveryFile(t.drives, t.workspace);
  result.filesRead = sweep.filesRead;
  for (auto& f : sweep.failures) result.failures.push_back("reading back " + f);
  return result;
}

}  // namespace tov2::fuzz
