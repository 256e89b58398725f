/*
 * Sets up a workspace whose foods lie on two data disks, then runs the data base editor over it
 * with scripted keys and times the run. The workspace must be built first, since printFoodData
 * opens its own drives on that folder and takes the disk names and last code from PrintedDataBase.
 * Building and printing both work through drive B:, so the disk inserted there decides what is
 * written or read.
 */
#include "bench/printed_data_base.h"

#include "app/workspace.h"
#include "dbedit/data_base_editor.h"
#include "disks/host_drives.h"
#include "formats/foodbase.h"
#include "system/diet_records.h"
#include "system/export_folder.h"
#include "system/settings.h"
#include "terminal/clock.h"
#include "terminal/console.h"
#include "terminal/keys.h"
#include "terminal/scripted_terminal.h"

namespace tov2::bench {
namespace {

constexpr int kNutrients = 24;

// Fills the data disk in drive B: (files offset + 1 to offset + 40) with
// 4000 foods and marks it full.
void fillDataDisk(Drives& drives, int offset) {
  for (int k = 1; k <= kFilesPerDisk; ++k) {
    const int file = offset + k;
    std::string bytes;
    for (int r = 1; r <= kFoodsPerFile; ++r) {
      FoodRecord food;
      // Codes run on across files and disks: file 41 with r = 1 gives 100 * 40 + 1 = 4001.
      food.name = "FOOD " + std::to_string(100 * (file - 1) + r) + ", COOKED, WITH SALT";
      food.servingSize = "1 CUP";
      food.cost = 0.25f * static_cast<float>(r % 7);
      for (int v = 0; v < kNutrients; ++v) {
        // v = 0, 5, 10, 15 and 20 get -1; elsewhere r = 7 and v = 1 give 7 * 2 / 7 = 2.
        food.values[v] = v % 5 == 0 ? -1.0f : static_cast<float>(r * (v + 1)) / 7.0f;
      }
      bytes += foodRecordBytes(food, kNutrients);
    }
    drives.rewrite("B:" + foodFileName(file), bytes);
  }
  // This comes to {40, 0} for offset 0 and {80, 40} for offset 40.
  DiskIdentity full{static_cast<float>(offset + kFilesPerDisk), static_cast<float>(offset)};
  writeDiskIdentity(drives, "B:", full);
  writeFoodsInFile(drives, "B:", full, 100);
}

}  // namespace

PrintedDataBase usdaDataBase(const std::filesystem::path& dir) {
  ensureWorkspace(dir, WorkspaceData::kFull);
  return {dir, "DISK2", "DISK3", 7000};
}

PrintedDataBase syntheticDataBase(const std::filesystem::path& dir) {
  ensureWorkspace(dir, WorkspaceData::kSeedOnly);
  HostDrives drives(dir);
  drives.insert('B', "DISK2");
  fillDataDisk(drives, 0);
  const std::string disk3 = drives.newBlankDisk();
  // The new disk must be in B: before it is initialized and filled, or those writes would go to
  // DISK2.
  drives.insert('B', disk3);
  initializeDataDisk(drives, "B:", kFilesPerDisk);
  fillDataDisk(drives, kFilesPerDisk);
  return {dir, "DISK2", disk3, 8000};
}

Times printFoodData(const PrintedDataBase& base, std::unique_ptr<PrinterPort> port) {
  HostDrives drives(base.workspace);
  drives.insert('B', base.disk2);
  ScriptedTerminal keys;
  TestClock clock;
  Console console(keys, clock);
  Printer printer(std::move(port));
  SharedBlock shared;
  shared.colourSet = 7;
  Settings settings;
  HostFolder diets((base.workspace / "diets").string());
  ExportFolder exports((base.workspace / "exports").string(), "exports");
  Machine machine{console, printer, drives, clock, shared, settings, diets, exports};
  // The keys are queued before the editor runs: option 3, then the first and the last code.
  keys.key("3").key(key::kEnter).line("1").line(std::to_string(base.lastCode));
  // The request for disk 3: the user's insert (which stores the drive state)
  // is not the printout's work, and its time is not counted.
  Times inserting;
  keys.then([&] {
        Stopwatch insert;
        drives.insert('B', base.disk3);
        inserting = insert.elapsed();
      })
      .key(key::kEnter);
  keys.key(key::kEnter);  // printout complete
  dbedit::DataBaseEditor editor(machine);
  // Started after the set-up above, so the figure covers run() alone.
  Stopwatch watch;
  try {
    // The script ends at the notice of the finished printout, so a request for a further key
    // throws and ends the run.
    editor.run();
  } catch (const ScriptExhausted&) {
  }
  const Times run = watch.elapsed();
  return {run.wall - inserting.wall, run.cpu - inserting.cpu};
}

}  // namespace tov2::bench
