// The printout of a stored standard: its groups, each subgroup's age range
// or value kind, and a table of its values, four nutrients to a line.
#pragma once

#include <cstdint>

#include "printing/print_job.h"
#include "stdedit/editor_context.h"

namespace tov2::stdedit {

// Prints standard 1 to 5, whose header has been read, as one job; the
// disk's and the printer's failures are thrown.
void printStandard(EditorContext& c, PrintJob& job, int16_t standard, const StandardHeader& header);

}  // namespace tov2::stdedit
