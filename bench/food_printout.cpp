// Time of the food data printout of the data base editor over codes 1 to
// 8000 on two full data disks (the printer port in memory), against plain
// file I/O doing the same reading and writing: reading the 80 data base
// files whole and writing the printed bytes to a file. Reports the best of
// a few rounds of each; the goal is at most 3 times the plain I/O, and a
// slower printout fails the run.
//
//   build/bench/food_printout
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/workspace.h"
#include "common/clock.h"
#include "common/console.h"
#include "common/foodbase.h"
#include "common/host_drives.h"
#include "common/host_file.h"
#include "common/keys.h"
#include "common/scripted_terminal.h"
#include "dbedit/data_base_editor.h"

namespace fs = std::filesystem;
using namespace tov2;

namespace {

constexpr int kRounds = 5;
constexpr double kGoal = 3.0;
constexpr int kNutrients = 24;

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Fills the data disk in drive B: (files offset + 1 to offset + 40) with
// 4000 foods and marks it full.
void fillDataDisk(Drives& drives, int offset) {
  for (int k = 1; k <= kFilesPerDisk; ++k) {
    const int file = offset + k;
    std::string bytes;
    for (int r = 1; r <= kFoodsPerFile; ++r) {
      FoodRecord food;
      food.name = "FOOD " + std::to_string(100 * (file - 1) + r) + ", COOKED, WITH SALT";
      food.servingSize = "1 CUP";
      food.cost = 0.25f * static_cast<float>(r % 7);
      for (int v = 0; v < kNutrients; ++v) {
        food.values[v] = v % 5 == 0 ? -1.0f : static_cast<float>(r * (v + 1)) / 7.0f;
      }
      bytes += foodRecordBytes(food, kNutrients);
    }
    drives.rewrite("B:" + foodFileName(file), bytes);
  }
  DiskIdentity full{static_cast<float>(offset + kFilesPerDisk), static_cast<float>(offset)};
  writeDiskIdentity(drives, "B:", full);
  writeFoodsInFile(drives, "B:", full, 100);
}

// One printout of codes 1 to 8000 through the editor; returns its time and
// leaves the printed bytes in `printed`.
double timePrintout(const fs::path& workspace, const std::string& disk3, std::string& printed) {
  HostDrives drives(workspace);
  drives.insert('B', "DISK2");
  ScriptedTerminal keys;
  TestClock clock;
  Console console(keys, clock);
  auto* port = new TestPrinterPort;
  Printer printer{std::unique_ptr<PrinterPort>(port)};
  SharedBlock shared;
  shared.colourSet = 7;
  Settings settings;
  HostDietRecords diets((workspace / "diets").string());
  Machine machine{console, printer, drives, clock, shared, settings, diets};
  keys.key("3").key(key::kEnter).line("1").line("8000");
  keys.then([&] { drives.insert('B', disk3); }).key(key::kEnter);  // the request for disk 3
  keys.key(key::kEnter);                                           // printout complete
  dbedit::DataBaseEditor editor(machine);
  const auto start = Clock::now();
  try {
    editor.run();
  } catch (const ScriptExhausted&) {
  }
  const double ms = msSince(start);
  printed = port->output();
  return ms;
}

// Plain I/O: the 80 files read whole, the printed bytes written to a file.
double timePlainIo(const fs::path& workspace, const std::string& disk3, const std::string& printed) {
  const auto start = Clock::now();
  size_t read = 0;
  for (int file = 1; file <= 2 * kFilesPerDisk; ++file) {
    const std::string disk = file <= kFilesPerDisk ? "DISK2" : disk3;
    read += readHostFile(workspace / "disks" / disk / foodFileName(file)).size();
  }
  std::FILE* out = std::fopen((workspace / "printed").c_str(), "wb");
  if (!out) return -1;
  std::fwrite(printed.data(), 1, printed.size(), out);
  std::fclose(out);
  if (read != 2u * kFilesPerDisk * kFoodsPerFile * kFoodRecordLength) return -1;
  return msSince(start);
}

}  // namespace

int main() {
  std::string pattern = (fs::temp_directory_path() / "tov2-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 2;
  const fs::path workspace = fs::path(pattern) / "ws";
  ensureWorkspace(workspace);
  std::string disk3;
  {
    HostDrives drives(workspace);
    fillDataDisk(drives, 0);
    disk3 = drives.newBlankDisk();
    drives.insert('B', disk3);
    initializeDataDisk(drives, "B:", kFilesPerDisk);
    fillDataDisk(drives, kFilesPerDisk);
  }

  double printout = 1e30;
  double plain = 1e30;
  std::string printed;
  for (int round = 0; round < kRounds; ++round) {
    printout = std::min(printout, timePrintout(workspace, disk3, printed));
    plain = std::min(plain, timePlainIo(workspace, disk3, printed));
  }
  const size_t blocks = static_cast<size_t>(
      std::count(printed.begin(), printed.end(), '\n')) / 12;
  std::error_code ec;
  fs::remove_all(fs::path(pattern), ec);
  if (blocks != 8000 || plain <= 0) {
    std::printf("food data printout: %zu blocks printed, 8000 expected\n", blocks);
    return 1;
  }
  const double ratio = printout / plain;
  std::printf("food data printout, codes 1-8000 on two disks: %.1f ms (%zu bytes printed)\n",
              printout, printed.size());
  std::printf("plain I/O, 80 files read and the same bytes written: %.1f ms\n", plain);
  std::printf("ratio %.2f (goal at most %.0f): %s\n", ratio, kGoal, ratio <= kGoal ? "met" : "NOT MET");
  return ratio <= kGoal ? 0 : 1;
}
