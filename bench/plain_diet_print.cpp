// plain_diet_print WORKSPACE RECORD PRINTED CSV: the yardstick of
// `tov2 --diet RECORD --print ...` (bench/diet_print.sh), the same work done
// plainly: reads the diet record, the record of each of its foods from its
// data base file (a pread of 175 bytes), and the standard it names whole;
// sums the servings' values of the 32 nutrients and sets them against the
// standard; appends PRINTED bytes of lines of those figures to the printer
// file and writes a CSV file of CSV bytes (to a temporary name, synced and
// renamed, as tov2 writes its export).
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRecordLength = 175;
constexpr int kValuesAt = 43;
constexpr int kValues = 32;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// `size` bytes of `lines` repeated (cut at the end).
std::string sized(const std::string& lines, size_t size) {
  std::string out;
  out.reserve(size);
  while (out.size() < size) out += lines;
  out.resize(size);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: plain_diet_print WORKSPACE RECORD PRINTED CSV\n");
    return 2;
  }
  const std::string ws = argv[1];
  const size_t printed = std::strtoul(argv[3], nullptr, 10);
  const size_t csvSize = std::strtoul(argv[4], nullptr, 10);
  std::istringstream record(readAll(ws + "/diets/" + argv[2]));
  std::string line;
  int standard = 2;
  std::array<double, kValues> totals{};
  std::string foodLines;
  while (std::getline(record, line)) {
    if (line.rfind("standard = ", 0) == 0) standard = std::atoi(line.c_str() + 11);
    if (line.rfind("food = ", 0) != 0) continue;
    char* end = nullptr;
    const long code = std::strtol(line.c_str() + 7, &end, 10);
    const float servings = std::strtof(end, nullptr);
    const long file = (code - 1) / 100 + 1, at = (code - 1) % 100;
    const std::string path =
        ws + "/disks/" + (file <= 40 ? "DISK2" : "DISK3") + "/FILE" + std::to_string(file) + ".DAT";
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return 1;
    char bytes[kRecordLength];
    if (::pread(fd, bytes, kRecordLength, at * kRecordLength) != kRecordLength) return 1;
    ::close(fd);
    char text[32];
    foodLines.append(bytes, 30);
    for (int k = 0; k < kValues; ++k) {
      float v = 0.0f;
      std::memcpy(&v, bytes + kValuesAt + 4 * k, sizeof v);
      if (v < 0.0f) continue;
      totals[static_cast<size_t>(k)] += static_cast<double>(v * servings);
      std::snprintf(text, sizeof text, " %.2f", static_cast<double>(v * servings));
      foodLines += text;
    }
    foodLines += "\r\n";
  }
  const std::string rda = readAll(ws + "/disks/DISK1/RDA" + std::to_string(standard));
  std::string totalLines;
  char text[64];
  for (int k = 0; k < kValues; ++k) {
    const double want = rda.size() > 400 ? std::atof(rda.c_str() + 200) : 1.0;
    std::snprintf(text, sizeof text, "%2d %12.2f %6.0f%%\r\n", k + 1,
                  totals[static_cast<size_t>(k)],
                  want > 0 ? 100.0 * totals[static_cast<size_t>(k)] / want : 0.0);
    totalLines += text;
  }
  const std::string out = sized(foodLines + totalLines, printed);
  const int printer = ::open((ws + "/PRINTER.TXT").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (printer < 0 || ::write(printer, out.data(), out.size()) != static_cast<ssize_t>(out.size()))
    return 1;
  ::close(printer);
  const std::string csv = sized(totalLines, csvSize), csvPath = ws + "/exports/plain.csv";
  const int fd = ::open((csvPath + ".tmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, csv.data(), csv.size()) != static_cast<ssize_t>(csv.size()) ||
      ::fsync(fd) != 0)
    return 1;
  ::close(fd);
  return std::rename((csvPath + ".tmp").c_str(), csvPath.c_str()) == 0 ? 0 : 1;
}
