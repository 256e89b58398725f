// What a workspace holds, for tov2 --list-data: the foods of each data disk
// and each category, the standards with their names, the nutrients.
#pragma once

#include <filesystem>
#include <string>

namespace tov2 {

// The listing as lines of text. Throws DiskError or FormatError when a file
// of the program disk cannot be read.
std::string dataListing(const std::filesystem::path& workspace);

}  // namespace tov2
