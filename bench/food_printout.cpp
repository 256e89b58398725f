// The food data printout of the data base editor over the 7000 USDA foods a
// new workspace holds (codes 1 to 7000 on data disks 2 and 3), printed to a
// file as `printer = file` prints, beside
//   - the bare version of the same job (bench/bare_printout.h): the files
//     read, the same bytes laid out by a plain integer formatter and written,
//     one write per 64 KiB: the limit of the job;
//   - raw I/O: the same data base files read whole and the printed bytes
//     written to a file, one write per 64 KiB.
// Each round runs all three (in turn first) on the same files; the ratios
// are paired round by round. The goal is the printout within 1.5 times the
// bare version.
//
//   build/bench/food_printout [rounds]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/bare_printout.h"
#include "bench/figure.h"
#include "formats/foodbase.h"

namespace fs = std::filesystem;
using namespace tov2;
using namespace tov2::bench;

namespace {

constexpr double kGoal = 1.5;
constexpr size_t kWriteSize = 64 * 1024;

std::string fileBytes(const fs::path& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return bytes;
  char buffer[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return bytes;
}

// Reads every data base file the printout reads and writes `printed`.
bool rawIo(const PrintedDataBase& base, const fs::path& out, const std::string& printed) {
  const int files = (base.lastCode + kFoodsPerFile - 1) / kFoodsPerFile;
  size_t read = 0;
  for (int file = 1; file <= files; ++file) {
    const std::string& disk = file <= kFilesPerDisk ? base.disk2 : base.disk3;
    read += fileBytes(base.workspace / "disks" / disk / foodFileName(file)).size();
  }
  const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t at = 0; at < printed.size() && ok; at += kWriteSize) {
    const size_t n = std::min(kWriteSize, printed.size() - at);
    ok = ::write(fd, printed.data() + at, n) == static_cast<ssize_t>(n);
  }
  return ::close(fd) == 0 && ok && read == static_cast<size_t>(base.lastCode) * kFoodRecordLength;
}

bool bare(const PrintedDataBase& base, const fs::path& out) {
  const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  barePrintout(base, fd);
  return ::close(fd) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = std::max(11, argc > 1 ? std::atoi(argv[1]) : 15);
  std::string pattern = (fs::temp_directory_path() / "tov2-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 2;
  const fs::path dir(pattern);
  const PrintedDataBase base = usdaDataBase(dir / "ws");
  const fs::path printedFile = dir / "PRINTER.TXT", bareFile = dir / "bare", rawFile = dir / "raw";

  // The printed bytes, for the raw I/O to write and the bare version to match.
  printFoodData(base, std::make_unique<FilePrinterPort>(printedFile.string()));
  const std::string printed = fileBytes(printedFile);
  bare(base, bareFile);
  const size_t blocks = static_cast<size_t>(std::count(printed.begin(), printed.end(), '\n')) / 12;
  if (blocks != static_cast<size_t>(base.lastCode) || fileBytes(bareFile) != printed) {
    std::printf("food data printout: %zu blocks printed, %d expected, bare version %s\n", blocks,
                base.lastCode, fileBytes(bareFile) == printed ? "the same" : "DIFFERENT");
    return 1;
  }

  std::vector<Times> printout, bareTimes, raw;
  bool ok = true;
  const std::vector<std::function<void()>> jobs = {
      [&] {
        fs::remove(printedFile);
        printout.push_back(
            printFoodData(base, std::make_unique<FilePrinterPort>(printedFile.string())));
      },
      [&] {
        fs::remove(bareFile);
        Stopwatch watch;
        ok = bare(base, bareFile) && ok;
        bareTimes.push_back(watch.elapsed());
      },
      [&] {
        fs::remove(rawFile);
        Stopwatch watch;
        ok = rawIo(base, rawFile, printed) && ok;
        raw.push_back(watch.elapsed());
      }};
  for (int r = 0; r < rounds; ++r) {
    for (size_t j = 0; j < jobs.size(); ++j) jobs[(j + static_cast<size_t>(r)) % jobs.size()]();
  }
  ok = ok && fileBytes(printedFile) == printed && fileBytes(bareFile) == printed;
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (!ok) {
    std::printf("food data printout: a round failed or printed other bytes\n");
    return 1;
  }
  std::printf(
      "food data printout of the %d USDA foods (%zu bytes) to a file, bare version, raw I/O\n",
      base.lastCode, printed.size());
  printTimedFigure("food printout, USDA codes 1-7000, to a file", printout);
  printTimedFigure("bare printout (the limit)", bareTimes);
  printTimedFigure("raw I/O (files read, bytes written)", raw);
  printRatioFigure("food printout / bare printout", printout, bareTimes, kGoal);
  printRatioFigure("food printout / raw I/O", printout, raw);
  printRatioFigure("bare printout / raw I/O", bareTimes, raw);
  return 0;
}
