// The yardstick of the stores: the same files written the plain safe way,
// each to a temporary name, synced, renamed into place and its folder synced
// (the syncs a store makes for each file it puts in place).
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tov2::bench {

// Files by their path under a folder, with their bytes.
using FileTree = std::map<std::string, std::string>;

// Every regular file under `root`.
FileTree filesUnder(const std::filesystem::path& root);
// The files of `after` that `before` lacks or holds with other bytes.
FileTree changedFiles(const FileTree& after, const FileTree& before);
// Writes each file under `root`, making the folders it needs.
void writePlainly(const std::filesystem::path& root, const FileTree& files);

}  // namespace tov2::bench
