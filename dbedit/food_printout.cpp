#include "dbedit/food_printout.h"

#include <algorithm>
#include <cmath>

#include "formats/numbers.h"
#include "printing/print_job.h"
#include "system/disk_probe.h"
#include "terminal/screen.h"

namespace tov2::dbedit {
namespace {

constexpr int kValueLines = 8;

// The data base file the printout reads from: read whole once and kept while
// the foods of that file are printed, instead of opened again for each food.
class FoodFileReader {
 public:
  FoodFileReader(const Drives& drives, const std::string& dataPrefix)
      : drives_(drives), prefix_(dataPrefix) {}
  const FoodRecord& food(const FoodPlace& place) {
    if (place.file != file_) {
      bytes_ = drives_.read(prefix_ + foodFileName(place.file));
      file_ = place.file;
      title_ = foodFileTitle(file_);
    }
    const size_t at = static_cast<size_t>(place.record - 1) * kFoodRecordLength;
    const std::string_view all = bytes_;
    foodFromRecord(at < all.size() ? all.substr(at, kFoodRecordLength) : "", food_);
    return food_;
  }
  // "FILE12": the file of the last food read.
  const std::string& title() const { return title_; }
  // After a disk change the same file number names another disk's file.
  void forget() { file_ = 0; }

 private:
  const Drives& drives_;
  std::string prefix_;
  int file_ = 0;
  std::string bytes_;
  FoodRecord food_;  // the last food read, its texts' room used again
  std::string title_;
};

// The room a value's text may take: nine positions, but a float too wide
// for the whole-number field prints whole after "%" (" %-" and 39 digits).
constexpr size_t kValueRoom = 64;

// One value in its nine print positions: three decimals below 100, whole
// from 100 up. A value that rounds to 100 or more in three decimals (99.9996)
// or has more than two digits before the point (-10) takes the whole-number
// field too, so that every value keeps its nine positions. Written at `at`
// (kValueRoom characters free); returns where the text ends.
const PrintMask kDecimals(" ##.###  ");
const PrintMask kWhole(" ######  ");
char* printedValue(char* at, float value) {
  if (value < 100.0f && kDecimals.put(at, value)) return at + kDecimals.width();
  if (kWhole.put(at, value)) return at + kWhole.width();
  std::string text;
  kWhole.append(text, value);
  return std::copy(text.begin(), text.end(), at);
}

// "At column n" in a block being put together from column 1: blanks up to
// column n of its last line, after a line end when that line is past it.
void toColumn(std::string& block, size_t& lineStart, size_t column) {
  if (block.size() - lineStart + 1 > column) {
    block.append("\r\n");
    lineStart = block.size();
  }
  block.append(lineStart + column - 1 - block.size(), ' ');
}

void lineEnd(std::string& block, size_t& lineStart) {
  block.append("\r\n");
  lineStart = block.size();
}

// The twelve lines of one food, put together in `block` (a buffer the whole
// printout reuses) and sent in one piece: a printout of thousands of foods
// then makes no string per field and one printer call per food.
void printBlock(PrintJob& job, std::string& block, float code, const std::string& fileTitle,
                int disk, const FoodRecord& food, const NutrientNames& nutrients) {
  size_t line = 0;
  block.assign("FOOD CODE: ");
  appendPlainNumber(block, code);
  toColumn(block, line, 20);
  block.append("FILE: ").append(fileTitle);
  toColumn(block, line, 40);
  block.append("DISK: ");
  appendPlainNumber(block, static_cast<float>(disk));
  lineEnd(block, line);
  // The name of 30 characters ends past column 40: the serving size starts a
  // new line there.
  block.append("FOOD NAME: ").append(food.name);
  toColumn(block, line, 40);
  block.append("SERVING SIZE: ").append(food.servingSize).append("COST: ");
  appendPlainNumber(block, food.cost);
  lineEnd(block, line);
  // Each line of values is written in place, into room made for it at once.
  const int n = static_cast<int>(nutrients.size());
  for (int j = 1; j <= kValueLines; ++j) {
    size_t room = 0;
    for (int k = j; k <= n; k += kValueLines)
      room += nutrients[k - 1].shortName.size() + kValueRoom;
    const size_t start = block.size();
    block.resize(start + room);
    char* at = block.data() + start;
    for (int k = j; k <= n; k += kValueLines) {
      const std::string& name = nutrients[k - 1].shortName;
      at = std::copy(name.begin(), name.end(), at);
      at = printedValue(at, food.values[k - 1]);
    }
    block.resize(static_cast<size_t>(at - block.data()));
    lineEnd(block, line);
  }
  lineEnd(block, line);
  job.lines(block);
}

}  // namespace

std::string FoodPrintout::run() {
  if (!enterRange()) return "";
  if (!foodRoutines_.requestDataDisk(startCode_)) return "";
  showPrinting();
  setLastPrintable();
  float stoppedAt = 0.0f;
  try {
    stoppedAt = printRange();
  } catch (const PrintJobAbandoned&) {
    return "";
  }
  c_.titleBar();
  c_.routines.printAt(5, 1,
                      stoppedAt == 0.0f ? "** PRINTOUT COMPLETE **"
                                        : "** PRINTOUT STOPPED - FOOD CODES FROM" +
                                              plainNumber(stoppedAt) + "NOT PRINTED **");
  c_.routines.returnWait();
  return "";
}

bool FoodPrintout::enterRange() {
  ScreenRoutines& r = c_.routines;
  Screen& s = c_.screen();
  printable_ = {};
  c_.titleBar();
  r.printAt(
      18, 1,
      "NOTE - You MUST enter both a starting and ending food code number to obtain a          "
      "printout.  If you need a printout for only one food item, enter that            "
      "food code number for both the starting and ending numbers.  ");
  s.printLine("The ending");
  s.printLine(
      "       food code number must be greater than or equal to the starting food code        "
      "number.");
  r.printAt(24, 29, "* PRINTER MUST BE ON *");

  r.printAt(3, 1, "Enter starting food code");
  const std::optional<float> start = foodRoutines_.enterFoodCode();
  if (!start) return false;
  startCode_ = *start;
  r.printAt(10, 1, "Starting food code - " + plainNumber(startCode_));
  for (;;) {
    r.printAt(5, 1, std::string(79, ' '));
    r.printAt(3, 1, "Enter ending food code  ");
    const std::optional<float> end = foodRoutines_.enterFoodCode();
    if (!end) return false;
    endCode_ = *end;
    r.printAt(11, 1, "Ending food code   - " + plainNumber(endCode_));
    if (endCode_ >= startCode_) break;
    c_.message(7, "** ERROR - INVALID ENDING FOOD CODE **");
  }
  for (int row : {3, 5}) {
    r.printAt(row, 1, std::string(79, ' '));
  }
  return true;
}

void FoodPrintout::showPrinting() {
  c_.titleBar();
  c_.routines.printAt(5, 1, "** PRINTING IN PROGRESS **");
  c_.machine.console.show();
}

void FoodPrintout::setLastPrintable() {
  printable_ = printableCodes(foodRoutines_.disk(), foodRoutines_.foodsInFile());
}

// Codes are compared by their whole part, the part that places them: a
// code of 8000.5 prints food 8000 and cannot ask for a disk past the last.
float FoodPrintout::printRange() {
  PrintJob job(c_.machine.printer, c_.routines);
  job.onRetry([this] { showPrinting(); });
  FoodFileReader reader(c_.machine.drives, c_.prefixes.dataDrive);
  std::string piece;
  float current = startCode_;
  float stoppedAt = 0.0f;
  for (;;) {
    if (current > endCode_) break;
    if (std::floor(current) > printable_.last) {
      if (printable_.endsDataBase) {
        c_.message(7, "** LAST VALID FOOD CODE ENCOUNTERED **");
        c_.machine.console.pause(1000);
        endCode_ = current - 1.0f;
        continue;
      }
      if (!foodRoutines_.requestDataDisk(current)) {  // the printout ends at the last food printed
        stoppedAt = std::floor(current);
        break;
      }
      reader.forget();
      showPrinting();
      setLastPrintable();
      continue;
    }
    const FoodPlace place = foodPlace(current);
    printBlock(job, piece, current, reader.title(), foodRoutines_.disk().diskNumber(),
               reader.food(place), c_.nutrients);
    current += 1.0f;
  }
  job.end();
  return stoppedAt;
}

}  // namespace tov2::dbedit
