// Files of the workspace outside the disks (the diet records, the CSV
// exports): a folder of the workspace and a plain file name in it.
#pragma once

#include <filesystem>
#include <string>

namespace tov2 {

// Writes workspace/folder/name whole, making the folder when missing: under
// a temporary name renamed over an old file, so a failure leaves the old
// file as it was. False when it cannot be written. `name` must be a plain
// file name (no path), as the callers check.
bool writeWorkspaceFile(const std::filesystem::path& workspace, const std::string& folder,
                        const std::string& name, const std::string& text);

}  // namespace tov2
