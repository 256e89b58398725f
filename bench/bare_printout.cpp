/*
 * Prints every food from code 1 to the last code as a block of 12 lines, using integer arithmetic
 * for the digits. The main loop loads a data base file when it reaches that file's first record,
 * then formats names, cost and nutrient values straight from the record bytes into one output
 * buffer. That buffer is emptied in 64 KiB pieces between foods, and the remainder is written when
 * the buffer object is destroyed. Numbers pass through one rounding helper, which the two number
 * layouts share.
 */
#include "bench/bare_printout.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "disks/host_drives.h"
#include "formats/foodbase.h"
#include "formats/nutrients.h"

namespace tov2::bench {
namespace {

constexpr size_t kWriteSize = 64 * 1024;
// The index is the exponent: kTen[3] is 1000.
constexpr uint64_t kTen[] = {1,           10,           100,           1000,          10000,
                             100000,      1000000,      10000000,      100000000,     1000000000,
                             10000000000, 100000000000, 1000000000000, 10000000000000};

std::string readWhole(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  std::string bytes;
  char buffer[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return bytes;
}

// The output: a buffer written through a pointer, handed to the file 64 KiB
// at a time.
class Out {
 public:
  // Twice the write size, because the put methods check no bounds: after maybeWrite less than 64
  // KiB is in use, which leaves at least 64 KiB for the next food.
  explicit Out(int fd) : fd_(fd), buffer_(2 * kWriteSize, ' '), at_(buffer_.data()) {}
  // Writes what maybeWrite left behind, so the descriptor must stay open until this object is
  // gone.
  ~Out() { writeOut(static_cast<size_t>(at_ - buffer_.data())); }
  void put(char c) { *at_++ = c; }
  void put(std::string_view s) {
    std::memcpy(at_, s.data(), s.size());
    at_ += s.size();
  }
  void blanks(size_t n) {
    std::memset(at_, ' ', n);
    at_ += n;
  }
  // Blanks up to column `column` (from 1) of the line begun at `line`.
  void column(const char* line, size_t column) {
    // The text must not have passed the column yet, as the difference becomes an unsigned count.
    blanks(static_cast<size_t>(line + column - 1 - at_));
  }
  const char* here() const { return at_; }
  void integer(uint64_t n) {
    char digits[20];
    size_t k = 0;
    // Digits come out lowest first and are then copied backwards; the do loop makes zero print as
    // "0".
    do digits[k++] = static_cast<char>('0' + n % 10);
    while ((n /= 10) != 0);
    while (k > 0) *at_++ = digits[--k];
  }
  void lineEnd() { put("\r\n"); }
  // After each food: a full 64 KiB goes to the file.
  void maybeWrite() {
    const size_t used = static_cast<size_t>(at_ - buffer_.data());
    if (used < kWriteSize) return;
    writeOut(kWriteSize);
    // The rest moves to the front, so a pointer taken from here() before this call no longer marks
    // its line.
    std::memmove(buffer_.data(), buffer_.data() + kWriteSize, used - kWriteSize);
    at_ -= kWriteSize;
  }

 private:
  void writeOut(size_t n) {
    if (n == 0) return;
    // A partial write counts as a failure too; there is no retry.
    if (::write(fd_, buffer_.data(), n) != static_cast<ssize_t>(n))
      throw std::runtime_error("write");
  }
  int fd_;
  std::string buffer_;
  char* at_;
};

// |v| rounded to 7 significant digits (a half away from zero), then to
// `decimals` places, as a whole number of 10^-decimals.
uint64_t rounded(float v, int decimals) {
  const double a = std::fabs(static_cast<double>(v));
  if (a < 1e-6) return 0;
  if (a >= 1e7) {
    // Drops the digits beyond seven: 12345678 gives k = 1 and d = 1234568, so 12345680 with no
    // decimals.
    int k = 0;
    while (a >= static_cast<double>(kTen[7 + k])) ++k;
    const uint64_t d = (static_cast<uint64_t>(a) + kTen[k] / 2) / kTen[k];
    return d * kTen[k + static_cast<size_t>(decimals)];
  }
  // a x 10^k lies in [10^6, 10^7), exact in a double.
  static constexpr double kLow[] = {1e6,  1e5,  1e4,  1e3,  1e2,  1e1, 1,
                                    1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6};
  static constexpr double kScale[] = {1,   1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                      1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  int k = 0;
  while (a < kLow[k]) ++k;
  // For 0.35f k is 7 and d is 3500000; with three decimals p is 10000 and the result is 350.
  // Rounding in two steps is deliberate in the result: the second step sees the seven digits, not
  // the original value.
  const auto d = static_cast<uint64_t>(a * kScale[k] + 0.5);
  if (k <= decimals) return d * kTen[decimals - k];
  const uint64_t p = kTen[k - decimals];
  return (d + p / 2) / p;
}

// Gives 0 for zero, so callers that print a zero must allow its one column themselves.
size_t digitCount(uint64_t n) {
  size_t k = 0;
  for (; n > 0; n /= 10) ++k;
  return k;
}

// A value in its nine places: " ##.###  " below 100, else (or when that
// does not fit) " ######  ", and "%" before a number wider than its field.
void value(Out& out, float v) {
  const bool negative = v < 0.0f;
  out.put(' ');
  if (v < 100.0f) {
    const uint64_t n = rounded(v, 3);
    // A negative value that rounds to zero loses its sign: -0.0002 prints as 0.000.
    const bool sign = negative && n != 0;
    const uint64_t whole = n / 1000;
    const size_t width = (sign ? 1 : 0) + digitCount(whole);
    // Tested after rounding: 99.9996 becomes 100.000, needs three places and falls through to the
    // whole-number form, as does -12.5, printed as -13. A zero before the point takes no width
    // here, so -0.5 still fits as "-0.500".
    if (width <= 2) {
      out.blanks(2 - (sign ? 1 : 0) - (whole == 0 ? 1 : digitCount(whole)));
      if (sign) out.put('-');
      out.integer(whole);
      const auto f = static_cast<unsigned>(n % 1000);
      const char fraction[] = {'.',
                               static_cast<char>('0' + f / 100),
                               static_cast<char>('0' + f / 10 % 10),
                               static_cast<char>('0' + f % 10),
                               ' ',
                               ' '};
      out.put(std::string_view(fraction, sizeof fraction));
      return;
    }
  }
  const uint64_t n = rounded(v, 0);
  const bool sign = negative && n != 0;
  const size_t width = (sign ? 1 : 0) + (n == 0 ? 1 : digitCount(n));
  if (width <= 6) {
    out.blanks(6 - width);
  } else {
    out.put('%');
  }
  if (sign) out.put('-');
  out.integer(n);
  out.put("  ");
}

// The plain number form of the codes, file numbers, disks and costs the
// data bases hold: " 1158 ", "-1 ", " .35 ", " 1.25 ".
void plain(Out& out, float v) {
  out.put(v < 0.0f ? '-' : ' ');
  uint64_t n = rounded(v, 6);  // millionths
  if (n % 1000000 == 0) {
    out.integer(n / 1000000);
  } else {
    if (n >= 1000000) out.integer(n / 1000000);
    out.put('.');
    n %= 1000000;
    int places = 6;
    // Ends because n is not zero here. For 1.25, 250000 shrinks to 25 with two places left.
    while (n % 10 == 0) {
      n /= 10;
      --places;
    }
    // Restores the zeros after the point that an integer cannot hold: .05 leaves n = 5 with two
    // places, so one zero goes first.
    for (uint64_t p = kTen[places - 1]; p > n; p /= 10) out.put('0');
    out.integer(n);
  }
  out.put(' ');
}

float single(const char* at) {
  float v = 0.0f;
  // Copied bytewise because the fields lie at odd offsets, where a float may not be read directly.
  // Infinities and NaN become -1.
  std::memcpy(&v, at, sizeof v);
  return std::isfinite(v) ? v : -1.0f;
}

// Record layout in bytes: name from 0, serving size from 30, cost from 43, then four bytes for
// each nutrient value from 47.
constexpr size_t kName = 30, kServing = 13, kCostAt = 43, kValuesAt = 47;

}  // namespace

void barePrintout(const PrintedDataBase& base, int fd) {
  const std::filesystem::path disks = base.workspace / "disks";
  const NutrientNames nutrients = readNutrients(HostDrives(base.workspace));
  const size_t count = nutrients.size();
  Out out(fd);
  std::string bytes;
  for (int code = 1; code <= base.lastCode; ++code) {
    // Codes count from 1 and records from 0: code kFoodsPerFile is the last record of file 1, the
    // next code is record 0 of file 2.
    const int file = (code - 1) / kFoodsPerFile + 1;
    const int record = (code - 1) % kFoodsPerFile;
    const int disk = file <= kFilesPerDisk ? 2 : 3;
    // Codes run upwards without gaps from 1, so the right file is always loaded before its other
    // records are used.
    if (record == 0) {
      bytes = readWhole(disks / (disk == 2 ? base.disk2 : base.disk3) / foodFileName(file));
    }
    const char* food = bytes.data() + static_cast<size_t>(record) * kFoodRecordLength;
    const char* line = out.here();
    out.put("FOOD CODE: ");
    plain(out, static_cast<float>(code));
    out.column(line, 20);
    out.put("FILE: FILE");
    out.integer(static_cast<uint64_t>(file));
    out.column(line, 40);
    out.put("DISK: ");
    plain(out, static_cast<float>(disk));
    out.lineEnd();
    out.put("FOOD NAME: ");
    out.put(std::string_view(food, kName));
    out.lineEnd();
    out.blanks(39);
    out.put("SERVING SIZE: ");
    out.put(std::string_view(food + kName, kServing));
    out.put("COST: ");
    plain(out, single(food + kCostAt));
    out.lineEnd();
    for (size_t j = 0; j < 8; ++j) {
      // Nutrients run down the columns: with 31 of them the first line holds numbers 1, 9, 17 and
      // 25, the last 8, 16 and 24.
      for (size_t k = j; k < count; k += 8) {
        out.put(nutrients[k].shortName);
        value(out, single(food + kValuesAt + 4 * k));
      }
      out.lineEnd();
    }
    out.lineEnd();
    // Called only between foods, when no pointer into the current line is still needed.
    out.maybeWrite();
  }
}

}  // namespace tov2::bench
