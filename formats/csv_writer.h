// Comma-separated values as RFC 4180 writes them, for files a spreadsheet
// opens: fields separated by commas, each record ended by CR LF; a field
// that holds a comma, a double quote, a CR or a LF is enclosed in double
// quotes, its own quotes doubled. Texts are CP437 bytes of the system and
// are written as UTF-8. A text a spreadsheet would run as a formula (one
// that begins with "=", "+", "-", "@", a tab or a CR and is no number) is
// written quoted with an apostrophe before it, so it is shown as text.
#pragma once

#include <string>
#include <vector>

namespace tov2 {

std::string csvField(const std::string& text);
// The fields of one record and its CR LF.
std::string csvRecord(const std::vector<std::string>& fields);

}  // namespace tov2
