// tov2 --diet FILE --print LIST: the analysis of a whole diet record and its
// printouts with no terminal. The programs run as on the screens (the front
// end, the output stage, the client printout), their keys given by the run:
// the printouts of LIST on the selection menu, RETURN on the client
// printout's messages, the exit from the proceed options. Whatever asks the
// user for more (a diet record with errors, a disk to insert, a printer
// fault) stops the run there, and what that screen says is the failure.
//
// The print jobs are held until the run has ended well and only then handed
// to the printer port, so a run that fails prints nothing; the bytes are
// those of the screens' run.
#pragma once

#include <string>
#include <vector>

#include "disks/drives.h"
#include "handover/shared_block.h"
#include "printing/printer.h"
#include "system/diet_records.h"
#include "system/dispatcher.h"
#include "system/settings.h"
#include "terminal/clock.h"

namespace tov2 {

struct PrintRunResult {
  bool ok = false;
  // On failure, what failed, in lines; on success, where each print job and
  // the CSV file went.
  std::vector<std::string> lines;
};

// `registry` holds the programs, its ANALYSIS loading the diet record;
// `printouts` the selection menu numbers (none: the run without printouts,
// which writes the CSV file alone). The print jobs and the export files
// reach `printer` and `exports` only when the whole run has ended well. `clock` gives the date; no
// pause waits.
PrintRunResult runPrintouts(Drives& drives, const Clock& clock, SharedBlock& shared,
                            const Settings& settings, DietRecords& diets, ExportFiles& exports,
                            PrinterPort& printer, const Registry& registry,
                            const std::vector<int>& printouts);

}  // namespace tov2
