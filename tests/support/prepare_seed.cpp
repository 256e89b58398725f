// prepare_seed DIR: makes DIR a fresh workspace from the seed data, once per
// build, for the test machines to copy (quicker than making the data disks
// for every test).
#include <filesystem>
#include <iostream>

#include "app/workspace.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: prepare_seed DIR\n";
    return 2;
  }
  std::filesystem::path dir = argv[1];
  try {
    std::filesystem::remove_all(dir);
    tov2::ensureWorkspace(dir, tov2::WorkspaceData::kSeedOnly);
  } catch (const std::exception& e) {
    std::cerr << "prepare_seed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
