// plain_files REFERENCE DEST [BEFORE]: writes the files of the folder
// REFERENCE (those that differ from BEFORE's, when given) under DEST the
// plain safe way (bench/plain_files.h): the yardstick of a store that leaves
// REFERENCE, timed as a process beside tov2 (bench/data_import.sh).
#include <cstdio>
#include <exception>

#include "bench/plain_files.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: plain_files REFERENCE DEST [BEFORE]\n");
    return 2;
  }
  try {
    using namespace tov2::bench;
    FileTree files = filesUnder(argv[1]);
    if (argc == 4) files = changedFiles(files, filesUnder(argv[3]));
    writePlainly(argv[2], files);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plain_files: %s\n", e.what());
    return 1;
  }
  return 0;
}
