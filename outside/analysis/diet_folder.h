// The diets/ folder of the workspace, where diet records are stored and
// loaded by name (isDietRecordName: a plain name, never a path).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tov2::analysis {

inline const std::string kDietFolder = "diets";

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readDietFile(const std::filesystem::path& workspace, const std::string& name);
// The names of the diet records of the folder (its regular files), sorted.
std::vector<std::string> dietFileNames(const std::filesystem::path& workspace);
// The diet record a user names: NAME itself, else NAME.diet; "" for none.
std::string dietRecordNamed(const std::filesystem::path& workspace, const std::string& name);
bool dietFileExists(const std::filesystem::path& workspace, const std::string& name);
// Writes the file whole (under a temporary name, renamed over an old one, so
// a failure leaves the old file as it was); false when it cannot be written.
bool writeDietFile(const std::filesystem::path& workspace, const std::string& name,
                   const std::string& text);

}  // namespace tov2::analysis
