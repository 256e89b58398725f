// Makes the MSGFIL of the default program disk from the message texts in
// data/messages.txt, with the message writer of the system, so that the seed
// file is byte for byte what REMARKS would store.
//
//   make_msgfil TEXTS MSGFIL           write the file
//   make_msgfil --check TEXTS MSGFIL   exit 1 when the file differs
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "disks/host_file.h"
#include "disks/memory_drives.h"
#include "formats/msgfil.h"

namespace {

std::string slurp(const std::string& path) { return tov2::readHostFile(path); }

// The 34 messages of the texts file, checked against the limits of a message.
std::vector<tov2::MessageLines> readTexts(const std::string& path) {
  std::vector<tov2::MessageLines> messages;
  std::vector<int> counts;
  std::istringstream in(slurp(path));
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + why);
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with("@ ")) {
      if (std::stoi(line.substr(2)) != static_cast<int>(messages.size()) + 1) {
        fail("messages must be numbered 1, 2, 3 ... in order");
      }
      messages.push_back(tov2::emptyMessage());
      counts.push_back(0);
      continue;
    }
    if (messages.empty()) fail("text before the first message");
    if (line.size() > tov2::kMessageLineLength) fail("line longer than 79 characters");
    if (line == tov2::kEndMark) fail("a line may not be the end mark");
    if (counts.back() == tov2::kMessageLines) fail("more than 7 lines");
    messages.back()[counts.back()++] = line;
  }
  if (messages.size() != tov2::kMessageCount) fail("there must be 34 messages");
  return messages;
}

// The file as the message writer makes it, on a scratch disk in memory.
std::string msgfilBytes(const std::vector<tov2::MessageLines>& messages) {
  tov2::MemoryDrives drives;
  drives.addDisk("SEED");
  drives.insert(tov2::Drives::kProgramDrive, "SEED");
  for (int n = 1; n <= tov2::kMessageCount; ++n) tov2::writeMessage(drives, n, messages[n - 1]);
  return drives.read(tov2::kMessageFile);
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 4 && std::string(argv[1]) == "--check";
  if (argc != 3 && !check) {
    std::cerr << "usage: make_msgfil [--check] TEXTS MSGFIL\n";
    return 2;
  }
  const std::string texts = argv[check ? 2 : 1];
  const std::string target = argv[check ? 3 : 2];
  try {
    const std::string bytes = msgfilBytes(readTexts(texts));
    if (check) {
      if (!tov2::hostFileExists(target) || slurp(target) != bytes) {
        std::cerr << target << " is not made from " << texts << "; build the seed_msgfil target\n";
        return 1;
      }
      return 0;
    }
    tov2::writeHostFile(target, bytes);
  } catch (const std::exception& e) {
    std::cerr << "make_msgfil: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
