// Short seeded runs of the fuzzers, part of every test run: each program of
// the registry on random keys, with and without faults of the drives and the
// printer, and each file format's reader on damaged files.
#include <gtest/gtest.h>

#include "app/registry.h"
#include "tests/fuzz/key_fuzzer.h"
#include "tests/fuzz/reader_fuzzer.h"

namespace tov2::fuzz {
namespace {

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
    options.seed = chaos ? 2 : 1;
    options.keys = 4000;
    options.chaos = chaos;
    KeyFuzzResult r = fuzzKeys(systemRegistry(), GetParam(), options);
    EXPECT_TRUE(r.passed()) << listed(r.failures);
    EXPECT_EQ(r.keys, options.keys);
    EXPECT_GT(r.handOvers, 0);
    EXPECT_GT(r.filesRead, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, ProgramOnRandomKeys, ::testing::ValuesIn(systemRegistry().names()),
                         [](const auto& test) { return test.param; });

class ReaderOnDamagedFiles : public ::testing::TestWithParam<size_t> {};

TEST_P(ReaderOnDamagedFiles, ReadsOrReportsAFormatError) {
  const FileFormat& format = fileFormats()[GetParam()];
  ReaderFuzzResult r = fuzzReader(format, 7, 400);
  EXPECT_TRUE(r.passed()) << format.name << listed(r.failures);
  EXPECT_EQ(r.files, 400);
}

INSTANTIATE_TEST_SUITE_P(Formats, ReaderOnDamagedFiles, ::testing::Range<size_t>(0, fileFormats().size()),
                         [](const auto& test) {
                           std::string name = fileFormats()[test.param].name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace tov2::fuzz
