// Short seeded runs of the fuzzers, part of every test run: each program of
// the registry on random keys, with and without faults of the drives and the
// printer, and each file format's reader on damaged files.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "app/registry.h"
#include "tests/fuzz/child_run.h"
#include "tests/fuzz/key_fuzzer.h"
#include "tests/fuzz/reader_fuzzer.h"

namespace tov2::fuzz {
namespace {

// Puts each failure on an indented line of its own, with the line break in front so that the list
// follows a test's message; an empty list gives an empty string.
std::string listed(const std::vector<std::string>& failures) {
  std::string out;
  for (const auto& f : failures) out += "\n  " + f;
  return out;
}

class ProgramOnRandomKeys : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramOnRandomKeys, NeitherFailsNorLeavesAFileItsReaderCannotTake) {
  for (bool chaos : {false, true}) {
    SCOPED_TRACE(chaos ? "with faults" : "without faults");
    KeyFuzzOptions options;
    // Fixed seeds make the key stream repeat from one test run to the next, and the two rounds
    // draw different streams.
    options.seed = chaos ? 2 : 1;
    options.keys = 4000;
    options.chaos = chaos;
    KeyFuzzResult r = fuzzKeys(systemRegistry(), GetParam(), options);
    EXPECT_TRUE(r.passed()) << listed(r.failures);
    // The terminal throws InputEnded once the key budget is spent, and fuzzKeys starts the system
    // again until then, so a lower count means that an exception cut the run short.
    EXPECT_EQ(r.keys, options.keys);
    EXPECT_GT(r.handOvers, 0);
    EXPECT_GT(r.filesRead, 0);
  }
}

// The registry name doubles as the test name, so it has to be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registry, ProgramOnRandomKeys,
                         ::testing::ValuesIn(systemRegistry().names()),
                         [](const auto& test) { return test.param; });

// The harness itself: what it must catch.
class Scripted : public Program {
 public:
  // The body's return value becomes the result of run(), which is how START names the program to
  // hand over to.
  Scripted(Machine& m, std::function<std::string(Machine&)> body)
      : Program(m), body_(std::move(body)) {}
  std::string run() override { return body_(m_); }

 private:
  std::function<std::string(Machine&)> body_;
};

Registry registryOf(std::function<std::string(Machine&)> start,
                    std::function<std::string(Machine&)> other) {
  Registry r;
  // The factory keeps its own copy of the body, since a run may create the same program many
  // times.
  r.add("START", [start](Machine& m) { return std::make_unique<Scripted>(m, start); });
  r.add("OTHER", [other](Machine& m) { return std::make_unique<Scripted>(m, other); });
  return r;
}

TEST(KeyFuzzer, ReportsAProgramFaultAndAnExceptionEscapingTheDispatcher) {
  KeyFuzzOptions options;
  // OTHER reads 20 keys before it throws, so the fault can recur within 500 keys; hence only the
  // first failure is compared.
  options.keys = 500;
  Registry faulty = registryOf([](Machine&) { return std::string("OTHER"); },
                               [](Machine& m) -> std::string {
                                 for (int i = 0; i < 20; ++i) m.console.readKey();
                                 throw std::out_of_range("subscript out of range");
                               });
  KeyFuzzResult r = fuzzKeys(faulty, "START", options);
  ASSERT_FALSE(r.passed());
  EXPECT_EQ(r.failures[0], "OTHER failed: subscript out of range");

  Registry broken = registryOf(
      [](Machine& m) -> std::string {
        m.console.waitKey();
        // fuzzKeys catches this outside its restart loop, so the run ends there and exactly one
        // failure is expected, where a fault in OTHER may be recorded repeatedly.
        throw std::logic_error("master menu broken");
      },
      [](Machine&) { return std::string(); });
  r = fuzzKeys(broken, "START", options);
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0], "escaped the dispatcher: master menu broken");
}

// The key language follows the program that is running: START has none and
// gets the plain source, STDEDIT after the hand-over mostly its own keys.
TEST(KeyFuzzer, SpeaksTheLanguageOfTheProgramRunning) {
  // STDEDIT's letters in the key language, the digits and RETURN; a change to that entry has to be
  // made here too. Of 100 plain reads about 20 are RETURN, 14 digits and 3 matching command
  // letters, well under half. Of 100 fresh rolls in the language, 25 are RETURN, 20 digits and
  // about 21 capital letters, before typed lines add more.
  const std::string editorKeys = "YNQADHP0123456789\r";
  auto shareOfEditorKeys = [&](Machine& m) {
    int spoken = 0;
    for (int i = 0; i < 2000; ++i) {
      std::string k = m.console.readKey();
      if (k.size() == 1 && editorKeys.find(k[0]) != std::string::npos) ++spoken;
    }
    return static_cast<float>(spoken) / 2000.0f;
  };
  float plainShare = 0;
  float editorShare = 0;
  Registry r;
  r.add("START", [&](Machine& m) {
    return std::make_unique<Scripted>(m, [&](Machine& mm) {
      // The share is stored only after all 2000 keys, so a pass that InputEnded cuts off leaves
      // the value of the last full pass.
      plainShare = shareOfEditorKeys(mm);
      return std::string("STDEDIT");
    });
  });
  r.add("STDEDIT", [&](Machine& m) {
    return std::make_unique<Scripted>(m, [&](Machine& mm) {
      editorShare = shareOfEditorKeys(mm);
      return std::string();
    });
  });
  KeyFuzzOptions options;
  options.keys = 20000;  // a console key may take several reads (idle ones)
  fuzzKeys(r, "START", options);
  EXPECT_LT(plainShare, 0.5f);
  EXPECT_GT(editorShare, 0.6f);
}

TEST(KeyFuzzerDeathTest, EndsTheRunWhenNoKeyIsReadForTheHangLimit) {
  KeyFuzzOptions options;
  // The watch looks every 200 ms, so the process ends with code 3 a little over one second after
  // the only key. The death test runs this in a child process, which keeps the exit away from the
  // other tests.
  options.hangLimit = std::chrono::seconds(1);
  Registry stuck = registryOf(
      [](Machine& m) -> std::string {
        m.console.readKey();
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      },
      [](Machine&) { return std::string(); });
  EXPECT_EXIT(fuzzKeys(stuck, "START", options), ::testing::ExitedWithCode(3),
              "HANG: START read no key");
}

// The long run's driver: a run that does not end (a reader that loops) fails
// at its time limit, and the driver goes on.
TEST(FuzzDriver, ARunPastItsTimeLimitFailsAndTheNextRunsStill) {
  const auto started = std::chrono::steady_clock::now();
  ChildRun looping =
      runInChild("looping reader", std::chrono::seconds(1), []() -> std::pair<bool, std::string> {
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      });
  EXPECT_FALSE(looping.passed);
  EXPECT_EQ(looping.line, "looping reader: failed, no end within 1 s");
  // Shows that the limit of 1 s ended the run, with room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  ChildRun sound = runInChild("sound reader", std::chrono::seconds(5), [] {
    return std::pair<bool, std::string>{true, "sound reader: passed"};
  });
  EXPECT_TRUE(sound.passed);
  EXPECT_EQ(sound.line, "sound reader: passed");
  // std::abort raises SIGABRT, signal 6, and the callback never returns a line, so the text must
  // come from the driver.
  ChildRun dying = runInChild("dying reader", std::chrono::seconds(5),
                              []() -> std::pair<bool, std::string> { std::abort(); });
  EXPECT_FALSE(dying.passed);
  EXPECT_EQ(dying.line, "dying reader: failed, the run ended with signal 6");
}

class ReaderOnDamagedFiles : public ::testing::TestWithParam<size_t> {};

TEST_P(ReaderOnDamagedFiles, ReadsOrReportsAFormatError) {
  const FileFormat& format = fileFormats()[GetParam()];
  ReaderFuzzResult r = fuzzReader(format, 7, 400);
  EXPECT_TRUE(r.passed()) << format.name << listed(r.failures);
  // fuzzReader tries no file when the sound sample does not read and stops after five failures, so
  // the full count rules out both.
  EXPECT_EQ(r.files, 400);
}

INSTANTIATE_TEST_SUITE_P(Formats, ReaderOnDamagedFiles,
                         ::testing::Range<size_t>(0, fileFormats().size()), [](const auto& test) {
                           std::string name = fileFormats()[test.param].name;
                           for (char& c : name) {
                             // Test names take only letters, digits and underscores; format names
                             // must still differ after the replacement. The cast keeps a negative
                             // char away from isalnum.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace tov2::fuzz
