// The bare food data printout: the limit of what the printout's job costs.
// It reads the data base files of both disks whole, lays out the same bytes
// as DBEDIT's printout with a plain integer formatter (no printer, no print
// job, no masks) and writes them to a file descriptor, one write per 64 KiB.
// It knows only what the benchmark's data bases hold (every food stored,
// disk 2 full, values and costs of the usual sizes); a test checks that its
// bytes are the printout's.
#pragma once

#include "bench/printed_data_base.h"

namespace tov2::bench {

void barePrintout(const PrintedDataBase& base, int fd);

}  // namespace tov2::bench
