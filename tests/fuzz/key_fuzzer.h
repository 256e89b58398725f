// The key fuzzer: runs the system headless from a fresh workspace, starting
// at one program of the registry, on a seeded stream of random keys
// (printable and high bytes, RETURN, ESC, backspace, control keys, every
// extended key, idle reads, and the drive bay's key with its actions),
// following every hand-over and starting again when the system ends. A
// program that needs the analysis block starts on an analysis of three
// foods, as the front end would leave it. While a program with a key
// language (tests/fuzz/key_language.h) runs, most keys come from that
// language instead. In
// chaos mode drive and printer faults come between the keys: write-protect
// tabs, full disks, ejected and swapped disks, printer faults.
//
// A run fails on an exception that escapes the dispatcher, on a failure of
// no system kind that escaped a program (a program fault the dispatcher
// turned into its notice), on a file that its reader cannot take afterwards,
// and, by ending the process, on a hang (no key read for the hang limit).
// A sanitizer report ends the process too.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "system/dispatcher.h"

namespace tov2::fuzz {

struct KeyFuzzOptions {
  std::uint64_t seed = 1;
  long keys = 10000;
  bool chaos = false;
  bool spoken = true;  // mix in the running program's key language, where it has one
  std::chrono::seconds hangLimit{20};
};

struct KeyFuzzResult {
  std::string program;
  long keys = 0;       // keys read
  long handOvers = 0;  // programs started
  long filesRead = 0;  // files read back afterwards
  long printouts = 0;  // print jobs ended, a sign of how deep the run got
  double seconds = 0;
  std::vector<std::string> failures;
  bool passed() const { return failures.empty(); }
};

KeyFuzzResult fuzzKeys(const Registry& registry, const std::string& program,
                       const KeyFuzzOptions& options);

}  // namespace tov2::fuzz
