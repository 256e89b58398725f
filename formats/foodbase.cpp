/*
 * Turns foods, disk identities and food counts into fixed-length records and back, and files new
 * foods under the next free code. A code fixes the data file and record of its food; the control
 * file holds the current file and offset in its first record and one food count for each data file
 * after it, and the next free code follows from these. An add writes the food first and the
 * control file second, so an add that stops between them leaves a food the next add can find and
 * count. A new disk is built in memory as a list of files and written in that order.
 */
#include "formats/foodbase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "formats/format_error.h"
#include "formats/numbers.h"
#include "formats/record_items.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

constexpr size_t kCostAt = 43;
// Offsets count from 0. The cost fills bytes 43 to 46, so value k starts at 47 + 4k, the third one
// (k = 2) at 55.
constexpr size_t kValuesAt = 47;

// Writes the bits lowest byte first whatever the byte order of the host: 1.0 is 3F800000 and is
// stored as 00 00 80 3F. The string must already reach past at + 3.
void putSingle(std::string& bytes, size_t at, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFFu);
}

float getSingle(std::string_view bytes, size_t at) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i) {
    // The step through unsigned char keeps a byte such as 80 from being sign-extended over the
    // higher bytes.
    bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  // An infinity or NaN in a damaged record becomes -1, the value foodRecordBytes stores for a
  // nutrient past the count, so sums never meet one.
  return std::isfinite(value) ? value : -1.0f;
}

std::string controlFile(const std::string& prefix) { return prefix + kControlFile; }

// Record 1 + (x - o) of the current file; records 2 to 41 only.
long countRecord(const DiskIdentity& id, const std::string& file) {
  float k = roundHalfEven(id.currentFile - id.fileOffset);
  // Stated as "not within" so that a NaN is refused too. File 43 on a disk with offset 40 gives k
  // = 3 and so record 4.
  if (!(k >= 1.0f && k <= static_cast<float>(kFilesPerDisk))) {
    throw FormatError(file, "CURRENT FILE NOT ON THIS DISK");
  }
  return 1L + static_cast<long>(k);
}

// The order of the two numbers is the one diskIdentityFromRecord reads them in.
ItemWriter identityItems(const DiskIdentity& id) {
  ItemWriter w;
  w.number(id.currentFile).number(id.fileOffset);
  return w;
}

}  // namespace

// Fractions pass here, up to just below 8001; foodPlace drops them.
bool isValidFoodCode(float code) { return code >= 1.0f && code < 8001.0f; }

// A fixed set of whole codes. The gaps count: 1812 is not in it, nor is 1827 to 1908.
bool isAlcoholCode(float code) {
  if (code != std::floor(code)) return false;
  return (code >= 1.0f && code <= 8.0f) || code == 916.0f || code == 931.0f || code == 946.0f ||
         code == 986.0f || (code >= 1809.0f && code <= 1811.0f) ||
         (code >= 1813.0f && code <= 1826.0f) || code == 1909.0f || code == 1910.0f;
}

FoodPlace foodPlace(float code) {
  if (!isValidFoodCode(code)) throw std::out_of_range("food code outside 1 to 8000");
  // The rule works on whole codes; a fraction of .6 or more would otherwise
  // land on another food's record (4000.7 on the place of 4100).
  code = std::floor(code);
  FoodPlace p;
  // Taking off 0.6 keeps the hundredth food in its own file: 100 gives 1.994, file 1, record 100,
  // while 101 gives 2.004, file 2, record 1.
  p.file = integerPart((code - 0.6f) / 100.0f + 1.0f);
  p.record = integerPart(code - 100.0f * static_cast<float>(p.file - 1));
  if (p.record == 0) p.record = kFoodsPerFile;
  return p;
}

std::string foodFileTitle(int file) { return "FILE" + std::to_string(file); }
std::string foodFileName(int file) { return foodFileTitle(file) + ".DAT"; }

std::string foodRecordBytes(const FoodRecord& food, int nutrientCount) {
  std::string bytes =
      padded(food.name, kFoodNameWidth) + padded(food.servingSize, kServingSizeWidth);
  // Brings the record to full length first, since putSingle writes into bytes that must exist.
  bytes.resize(kFoodRecordLength, ' ');
  putSingle(bytes, kCostAt, food.cost);
  for (int k = 0; k < kMaxNutrients; ++k) {
    // Values from nutrientCount up are stored as -1, whatever the food holds there.
    putSingle(bytes, kValuesAt + 4 * static_cast<size_t>(k),
              k < nutrientCount ? food.values[k] : -1.0f);
  }
  return bytes;
}

FoodRecord foodFromRecord(std::string_view record) {
  FoodRecord food;
  foodFromRecord(record, food);
  return food;
}

// Fills a food the caller already has, so a loop over many records can reuse its strings.
void foodFromRecord(std::string_view record, FoodRecord& food) {
  // A whole record is read where it lies.
  std::string whole;
  std::string_view bytes = record;
  if (bytes.size() < static_cast<size_t>(kFoodRecordLength)) {
    // A short record is padded into a string that outlives the view on it.
    whole = padded(std::string(record), kFoodRecordLength);
    bytes = whole;
  }
  food.name.assign(bytes.substr(0, kFoodNameWidth));
  food.servingSize.assign(bytes.substr(kFoodNameWidth, kServingSizeWidth));
  food.cost = getSingle(bytes, kCostAt);
  for (int k = 0; k < kMaxNutrients; ++k) {
    food.values[k] = getSingle(bytes, kValuesAt + 4 * static_cast<size_t>(k));
  }
}

FoodRecord readFood(const Drives& drives, const std::string& dataPrefix, float code) {
  return readFoodAt(drives, dataPrefix, foodPlace(code));
}

FoodRecord readFoodAt(const Drives& drives, const std::string& dataPrefix, FoodPlace place) {
  return foodFromRecord(
      drives.readRecord(dataPrefix + foodFileName(place.file), kFoodRecordLength, place.record));
}

// Touches the food's record alone; the control file does not learn of the food here.
void writeFood(Drives& drives, const std::string& dataPrefix, float code, const FoodRecord& food,
               int nutrientCount) {
  FoodPlace p = foodPlace(code);
  drives.writeRecord(dataPrefix + foodFileName(p.file), kFoodRecordLength, p.record,
                     foodRecordBytes(food, nutrientCount));
}

// 0 or less is disk 1, files 1 to 40 are disk 2 and later files disk 3.
int DiskIdentity::diskNumber() const {
  if (currentFile <= 0.0f) return 1;
  return currentFile > static_cast<float>(kFilesPerDisk) ? 3 : 2;
}

bool DiskIdentity::isDataDisk() const { return currentFile >= 1.0f; }

// The highest food code of the disk, not a number of foods: the disk with files 41 to 80 answers
// 8000.
float DiskIdentity::capacity() const {
  return currentFile <= static_cast<float>(kFilesPerDisk) ? 4000.0f : 8000.0f;
}

float DiskIdentity::nextFreeCode(float foodsInFile) const {
  // File 3 with 25 foods gives 300 - 100 + 25 + 1 = 226. With 100 foods it gives 301, the first
  // code of file 4, so a full file needs no case of its own.
  return 100.0f * currentFile - 100.0f + foodsInFile + 1.0f;
}

DiskIdentity diskIdentityFromRecord(std::string record, const std::string& file) {
  record.resize(static_cast<size_t>(kControlRecordLength), ' ');
  ItemReader in(std::move(record), file);
  DiskIdentity id;
  id.currentFile = in.number();
  id.fileOffset = in.number();
  if (std::floor(id.currentFile) != id.currentFile || std::floor(id.fileOffset) != id.fileOffset) {
    throw FormatError(file, "FILE NUMBERS NOT WHOLE");
  }
  return id;
}

DiskIdentity readDiskIdentity(const Drives& drives, const std::string& prefix) {
  const std::string file = controlFile(prefix);
  return diskIdentityFromRecord(drives.readRecord(file, kControlRecordLength, 1), file);
}

void writeDiskIdentity(Drives& drives, const std::string& prefix, const DiskIdentity& id) {
  writeItemRecord(drives, controlFile(prefix), kControlRecordLength, 1, identityItems(id));
}

namespace {

// Shared by both ways of reading a count, so a bad one is refused alike from the disk and from
// bytes in memory.
float checkedFoodsInFile(ItemReader in, const std::string& file) {
  float count = in.number();
  if (!(count >= 0.0f && count <= static_cast<float>(kFoodsPerFile)) ||
      std::floor(count) != count) {
    throw FormatError(file, "FOOD COUNT NOT 0 TO 100");
  }
  return count;
}

}  // namespace

float readFoodsInFile(const Drives& drives, const std::string& prefix, const DiskIdentity& id) {
  const std::string file = controlFile(prefix);
  return checkedFoodsInFile(
      readItemRecord(drives, file, kControlRecordLength, countRecord(id, file)), file);
}

float foodsInFileOf(const std::string& controlBytes, const DiskIdentity& id,
                    const std::string& file) {
  const size_t at = static_cast<size_t>(countRecord(id, file) - 1) * kControlRecordLength;
  // A control file that ends early gives a blank record here; substr from past the end would
  // throw.
  std::string record =
      at < controlBytes.size() ? controlBytes.substr(at, kControlRecordLength) : "";
  record.resize(static_cast<size_t>(kControlRecordLength), ' ');
  return checkedFoodsInFile(ItemReader(std::move(record), file), file);
}

void writeFoodsInFile(Drives& drives, const std::string& prefix, const DiskIdentity& id,
                      float count) {
  const std::string file = controlFile(prefix);
  ItemWriter w;
  w.number(count);
  writeItemRecord(drives, file, kControlRecordLength, countRecord(id, file), w);
}

// A record that is missing, blank or just the number 0 that dataDiskFiles puts in an unused file
// holds no food. Any other bytes count as one, so an add will not write over them unseen.
bool holdsStoredFood(const std::string& recordBytes) {
  std::string bytes = padded(recordBytes, kFoodRecordLength);
  if (bytes.find_first_not_of(' ') == std::string::npos) return false;
  ItemWriter placeholder;
  placeholder.number(0);
  return bytes != padded(placeholder.bytes(), kFoodRecordLength);
}

namespace {

// The record at `code` as stored bytes; a data base file not there yet holds
// no food.
std::string recordAt(const Drives& drives, const std::string& dataPrefix, float code) {
  FoodPlace p = foodPlace(code);
  try {
    return drives.readRecord(dataPrefix + foodFileName(p.file), kFoodRecordLength, p.record);
  } catch (const DiskError& e) {
    // Only a missing file means "no food". Any other error must reach the caller, or an unreadable
    // record would be taken for a free one.
    if (e.kind() == DiskErrorKind::kFileNotFound) return "";
    throw;
  }
}

// Makes `code` the last stored food of the disk: its file the current file,
// its record number that file's count.
void recordAsStored(Drives& drives, const std::string& dataPrefix, const DiskIdentity& id,
                    float code) {
  FoodPlace p = foodPlace(code);
  DiskIdentity moved{static_cast<float>(p.file), id.fileOffset};
  // Called for its exception alone, before anything is written.
  countRecord(moved, controlFile(dataPrefix));  // the file must lie on this disk
  writeDiskIdentity(drives, dataPrefix, moved);
  // Uses the moved identity, since the count belongs to the record of the new current file.
  writeFoodsInFile(drives, dataPrefix, moved, static_cast<float>(p.record));
}

}  // namespace

// Each round takes the code after the last counted food, stores the food there, moves the control
// file on and reads both back. A round is repeated after a leftover food has been counted, or when
// another seat's record stands at the code afterwards. The caller learns of these from recovered
// and overlapped, and reads the new code only from a plain return at the end of a round.
AddedFood addFood(Drives& drives, const std::string& dataPrefix, const FoodRecord& food,
                  int nutrientCount, const InUseHandler& whileInUse,
                  const std::function<void(float code)>& beforeStore) {
  DiskLock hold = drives.lockDisk(dataPrefix, whileInUse);
  AddedFood added;
  if (!hold.held()) {
    added.outcome = AddedFood::kInUse;
    return added;
  }
  DiskIdentity id = readDiskIdentity(drives, dataPrefix);
  if (!id.isDataDisk()) {
    added.outcome = AddedFood::kNotADataDisk;
    return added;
  }
  // Kept to compare with what the disk holds after the write.
  const std::string bytes = foodRecordBytes(food, nutrientCount);
  for (;;) {
    float count = readFoodsInFile(drives, dataPrefix, id);
    float code = id.nextFreeCode(count);
    // The code is tested before foodPlace sees it, which throws for one past 8000.
    if (id.isFull(count) || !isValidFoodCode(code)) {
      added.outcome = AddedFood::kDiskFull;
      return added;
    }
    std::string there = recordAt(drives, dataPrefix, code);
    if (holdsStoredFood(there)) {
      // More than the one food a stopped add leaves: the count is wrong, and
      // taking over what follows could hand out the codes of filed foods.
      const float after = code + 1.0f;
      // Recovery is allowed once and not after an overlap. The capacity test keeps the look ahead
      // on this disk: after 4000 it would otherwise ask for 4001, and after 8000 for a code with
      // no place.
      if (!added.recovered.empty() || !added.overlapped.empty() ||
          (after <= id.capacity() && holdsStoredFood(recordAt(drives, dataPrefix, after)))) {
        return AddedFood{AddedFood::kDamagedDisk, 0.0f, {}, {}};
      }
      // The food found keeps its code and is now counted. With 25 foods in file 3 and one more at
      // 226, the count becomes 26 and the next round tries 227.
      recordAsStored(drives, dataPrefix, id, code);
      added.recovered.push_back({code, foodFromRecord(there)});
      id = readDiskIdentity(drives, dataPrefix);
      continue;
    }
    FoodPlace p = foodPlace(code);
    // May run more than once, with a new code each time, when a round is repeated. If it throws,
    // the new food has not been written.
    if (beforeStore) beforeStore(code);
    // Throws before the write if the file is not on this disk, so no food is left where the
    // control file cannot count it.
    countRecord({static_cast<float>(p.file), id.fileOffset}, controlFile(dataPrefix));
    writeFood(drives, dataPrefix, code, food, nutrientCount);
    // Another seat that took the same code while the record went down has
    // moved the control file on already.
    const DiskIdentity idBefore = readDiskIdentity(drives, dataPrefix);
    const bool movedMeanwhile =
        idBefore != id || readFoodsInFile(drives, dataPrefix, idBefore) != count;
    // Done even when another seat moved the control file; the checks after it tell whose food and
    // count stand.
    recordAsStored(drives, dataPrefix, id, code);
    const bool recordIsOurs =
        padded(recordAt(drives, dataPrefix, code), kFoodRecordLength) == bytes;
    const DiskIdentity idAfter = readDiskIdentity(drives, dataPrefix);
    // The count is ours when the next free code is exactly one past the code just taken.
    const bool countIsOurs =
        idAfter.nextFreeCode(readFoodsInFile(drives, dataPrefix, idAfter)) == code + 1.0f;
    // Reported even if our record stands, since another seat may have used the same code.
    if (movedMeanwhile || !recordIsOurs || !countIsOurs) added.overlapped.push_back(code);
    if (recordIsOurs) {
      added.code = code;
      return added;
    }
    // The other seat's food stands at this code now: this one goes on to the
    // next free code (at most a few rounds; then the disk is left as it is).
    if (added.overlapped.size() > 3) return AddedFood{AddedFood::kDamagedDisk, 0.0f, {}, {}};
    // Starts again from the control file as it now stands, not from the identity this round began
    // with.
    id = idAfter;
  }
}

// Foods are numbered in the order given: index 250 with offset 40 goes to file 43, record 51,
// which is code 4251.
std::vector<DiskFile> dataDiskFiles(int fileOffset, const std::vector<FoodRecord>& foods,
                                    int nutrientCount) {
  constexpr size_t kDiskFoods = static_cast<size_t>(kFilesPerDisk) * kFoodsPerFile;
  if (foods.size() > kDiskFoods) throw std::invalid_argument("more foods than a data disk holds");
  ItemWriter placeholder;
  placeholder.number(0);
  // A file without foods still gets one placeholder record, which holdsStoredFood reads as empty.
  const std::string empty =
      itemRecord(placeholder, kFoodRecordLength, foodFileName(fileOffset + 1));
  std::vector<DiskFile> files;
  std::string counts;
  int currentFile = 1;  // the last file that holds a food, counted on the disk
  for (int k = 1; k <= kFilesPerDisk; ++k) {
    const size_t first = static_cast<size_t>(k - 1) * kFoodsPerFile;
    // With 250 foods the files hold 100, 100, 50 and then 0. The inner min keeps the unsigned
    // subtraction from wrapping once first is past the end.
    const size_t held =
        std::min(static_cast<size_t>(kFoodsPerFile), foods.size() - std::min(first, foods.size()));
    std::string bytes;
    if (held == 0) {
      bytes = empty;
    } else {
      currentFile = k;
      bytes.reserve(held * kFoodRecordLength);
      for (size_t i = 0; i < held; ++i) bytes += foodRecordBytes(foods[first + i], nutrientCount);
    }
    files.push_back({foodFileName(fileOffset + k), std::move(bytes)});
    ItemWriter count;
    count.number(static_cast<float>(held));
    // Appended in file order, so the count of file k lands in record k + 1, where countRecord
    // looks for it.
    counts += itemRecord(count, kControlRecordLength, kControlFile);
  }
  // Without foods the current file is the first of the disk, so with offset 40 the first add gets
  // 4001.
  const DiskIdentity id{static_cast<float>(fileOffset + currentFile),
                        static_cast<float>(fileOffset)};
  files.push_back(
      {kControlFile, itemRecord(identityItems(id), kControlRecordLength, kControlFile) + counts});
  return files;
}

void initializeDataDisk(Drives& drives, const std::string& prefix, int fileOffset) {
  const std::string file = controlFile(prefix);
  // Refuses before anything is written, so a disk that has a control file keeps its foods.
  if (drives.exists(file)) throw DiskError(DiskErrorKind::kFileAlreadyExists, file);
  // CONFILE comes last in the list, so a disk left half made still reads as blank.
  for (const DiskFile& f : dataDiskFiles(fileOffset, {}, kMaxNutrients)) {
    drives.rewrite(prefix + f.name, f.bytes);
  }
}

DrivePrefixes readDriveFile(const Drives& drives) {
  ItemReader in(drives.read(kDriveFile), kDriveFile);
  DrivePrefixes d;
  d.programDrive = in.text();
  d.dataDrive = in.text();
  return d;
}

}  // namespace tov2
