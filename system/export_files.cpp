/*
 * Joins the place an export was meant for and the reason it failed into one message for the user.
 */
#include "system/export_files.h"

namespace tov2 {

std::string exportFailureText(const ExportFiles& exports, const ExportWritten& written) {
  return exports.placeOf(written.name) + " CANNOT BE WRITTEN: " + written.failure;
}

}  // namespace tov2
