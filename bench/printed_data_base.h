// The data bases that the food data printout benchmark and its test print,
// and the printout itself as DBEDIT's option 3 prints it over all of one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "bench/figure.h"
#include "printing/printer.h"

namespace tov2::bench {

struct PrintedDataBase {
  std::filesystem::path workspace;
  std::string disk2 = "DISK2", disk3;  // the data disks of codes 1-4000 and 4001 on
  int lastCode = 0;                    // codes 1 to lastCode are stored
};

// A new user's workspace in `dir`: the 7000 USDA foods the project ships.
PrintedDataBase usdaDataBase(const std::filesystem::path& dir);
// 8000 synthetic foods of 24 nutrients on two full data disks.
PrintedDataBase syntheticDataBase(const std::filesystem::path& dir);

// DBEDIT's food data printout of codes 1 to lastCode, headless, to `port`
// (in the benchmark a file port, as `printer = file` makes). Returns the time
// of the editor's run: from the Editing Options menu to the end of the
// printout, the request for data disk 3 included (but not the simulated
// user's insert of the disk).
Times printFoodData(const PrintedDataBase& base, std::unique_ptr<PrinterPort> port);

}  // namespace tov2::bench
