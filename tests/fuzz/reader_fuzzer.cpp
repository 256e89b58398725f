/*
 * Writes a sound sample of one format, checks that it reads, then overwrites the same file with
 * damaged bytes and reads it again, once for each file asked for. The damage comes from a seeded
 * generator and starts from the sound bytes each time, so it does not pile up. An empty outcome
 * from the reader counts as a pass and other text as a failure; five failures end the run.
 */
#include "tests/fuzz/reader_fuzzer.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <random>

#include "tests/support/test_machine.h"

namespace tov2::fuzz {
namespace {

// Bytes that mean something to the item reader and the number forms.
constexpr char kTelling[] = "0123456789-+.,\"\r\n E e";
// Includes values just outside 16 bits (32768, -32769), one too large for a float (3.5E+39), and
// an empty entry that removes the number.
const char* const kNumbers[] = {"99999", "-1", "1E38", "3.5E+39", "NaN",  "32768", "-32769", ".5",
                                "0",     "",   "-",    "1E",      "4001", "1e-45", "100.5"};

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  std::string next(const std::string& sound) {
    std::string b = sound;
    switch (upTo(7)) {
      case 0: {  // random bytes, sometimes only the telling ones
        std::string r(static_cast<size_t>(upTo(static_cast<int>(sound.size()) * 2 + 16)), ' ');
        bool telling = upTo(1) == 0;
        // upTo includes its upper bound, so sizeof minus 2 is the last real character and the
        // closing null is never drawn.
        for (char& c : r)
          c = telling ? kTelling[upTo(sizeof kTelling - 2)] : static_cast<char>(upTo(255));
        return r;
      }
      case 1: b.resize(static_cast<size_t>(upTo(static_cast<int>(b.size())))); return b;
      case 2:
      case 3: {  // a few bytes changed
        int changes = 1 + upTo(7);
        for (int i = 0; i < changes && !b.empty(); ++i) {
          b[at(b)] = upTo(1) ? static_cast<char>(upTo(255)) : kTelling[upTo(sizeof kTelling - 2)];
        }
        return b;
      }
      case 4: {  // a number put in place of another
        size_t p = b.find_first_of("0123456789", at(b));
        if (p == std::string::npos) p = at(b);
        // The search may find no end, and min then stops at the end of the file. With "AB,12.5,C"
        // and a start at 1, p is 3 and end is 7, so 99999 gives "AB,99999,C".
        size_t end = std::min(b.size(), b.find_first_not_of("0123456789.-E", p));
        b.replace(p, end - p, kNumbers[upTo(sizeof kNumbers / sizeof kNumbers[0] - 1)]);
        return b;
      }
      case 5: {  // a stretch taken out or repeated
        size_t p = at(b);
        size_t n = std::min(b.size() - p, static_cast<size_t>(upTo(300)));
        if (upTo(1)) {
          b.erase(p, n);
        } else {
          b.insert(p, b.substr(p, n));
        }
        return b;
      }
      case 6: {  // a binary number made infinite, not a number or huge
        if (b.size() < 4) return b;
        const std::uint32_t patterns[] = {0x7f800000u, 0xff800000u, 0x7fc00000u, 0x7f7fffffu,
                                          0x00000001u};
        std::uint32_t v = patterns[upTo(4)];
        // Rounds down to a multiple of four, then holds the four bytes inside the file: with 10
        // bytes, position 9 becomes 8 and then 6.
        size_t p = std::min(at(b) & ~static_cast<size_t>(3), b.size() - 4);
        std::memcpy(&b[p], &v, 4);
        return b;
      }
      default: {  // line ends and separators moved about
        for (int i = 0; i < 1 + upTo(4) && !b.empty(); ++i) b.insert(at(b), upTo(1) ? "\r\n" : ",");
        return b;
      }
    }
  }

 private:
  // The distribution needs a lower bound no greater than the upper, so a negative n counts as 0.
  int upTo(int n) { return std::uniform_int_distribution<int>(0, std::max(n, 0))(random_); }
  size_t at(const std::string& b) {
    return b.empty() ? 0 : static_cast<size_t>(upTo(static_cast<int>(b.size()) - 1));
  }
  std::mt19937_64 random_;
};

}  // namespace

ReaderFuzzResult fuzzReader(const FileFormat& format, std::uint64_t seed, long files) {
  ReaderFuzzResult result;
  result.format = format.name;
  testing::TestMachine t;
  const std::string sound = format.sample(t.drives);
  const auto path = format.inWorkspace.empty() ? t.diskFile("DISK1", format.sampleName)
                                               : t.workspace / format.inWorkspace;
  // A file beside the disks is named to its reader by its whole path.
  const std::string fileName = format.inWorkspace.empty() ? format.sampleName : path.string();
  std::filesystem::create_directories(path.parent_path());
  { std::ofstream(path, std::ios::binary | std::ios::trunc) << sound; }
  // Without this check a bad sample or path would show up as failures of the damaged files.
  if (std::string sane = readOutcome(format, t.drives, fileName); !sane.empty()) {
    result.failures.push_back("the sound sample does not read: " + sane);
    return result;
  }
  Mutator mutate(seed);
  auto started = std::chrono::steady_clock::now();
  for (long i = 0; i < files && result.failures.size() < 5; ++i) {
    std::string bytes = mutate.next(sound);
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
    ++result.files;
    std::string outcome = readOutcome(format, t.drives, fileName);
    if (!outcome.empty()) {
      // File i depends on all draws before it, so repeating it takes the same seed and the i
      // earlier mutations.
      result.failures.push_back("file " + std::to_string(i) + " of seed " + std::to_string(seed) +
                                " (" + std::to_string(bytes.size()) + " bytes): " + outcome);
    }
  }
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace tov2::fuzz
