// The diet record file that --diet names, read before the terminal takes the
// screen, so that one that cannot be used is told on the shell's screen.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tov2 {

inline constexpr std::size_t kMaxDietRecordBytes = 64 * 1024;

// The whole text of the file. Anything but a regular file of 1 to
// kMaxDietRecordBytes bytes is refused with a UsageError that says why; a
// pipe or a device is refused at once, never waited on nor read without end.
std::string readDietArgument(const std::filesystem::path& file);

}  // namespace tov2
