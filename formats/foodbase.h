// The food data base on the data disks and the control file of every disk.
//
// Food code c (1 to 8000) lives in data base file int((c - 0.6) / 100 + 1),
// record int(c - 100 * (file - 1)) (0 becomes 100): FILE1.DAT holds codes 1 to
// 100, FILE41.DAT codes 4001 to 4100. Files 1 to 40 are on data disk 2, 41 to
// 80 on data disk 3.
//
// Food record, 175 bytes:
//   0  30  name, blank padded          30  13  serving size, blank padded
//   43  4  cost                        47 128  values 1 to 32
// numbers as 4-byte IEEE single precision, least significant byte first;
// -1 means no value known.
//
// CONFILE, 16-byte records of number items: record 1 holds the current file
// number (0 on the program disk) and the file offset (0 on disk 2, 40 on
// disk 3); record 1 + k the foods-in-file count of the disk's k-th file.
//
// SANDD on the program disk: the program drive prefix and the data drive
// prefix, one text item each.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "disks/drives.h"
#include "formats/nutrient_slots.h"

namespace tov2 {

inline constexpr int kFoodRecordLength = 175;
inline constexpr int kFoodNameWidth = 30;
inline constexpr int kServingSizeWidth = 13;
inline constexpr int kFoodsPerFile = 100;
inline constexpr int kFilesPerDisk = 40;
inline constexpr int kControlRecordLength = 16;
inline const std::string kControlFile = "CONFILE";
inline const std::string kDriveFile = "SANDD";

// --- food codes ---

// A code whose whole part is 1 to 8000 (at least 1, below 8001). A fraction
// is ignored in placing a code: 4000.5 is the place of 4000.
bool isValidFoodCode(float code);

// The food codes of alcoholic beverages: 1 to 8, 916, 931, 946, 986, 1809 to
// 1811, 1813 to 1826, 1909 and 1910 (31 codes). The output stage counts the
// calories of their foods as alcohol; an import puts only alcoholic beverages
// there. A code with a fraction is none of them.
inline constexpr int kAlcoholCodes = 31;
bool isAlcoholCode(float code);

struct FoodPlace {
  int16_t file = 0;    // data base file number, 1 to 80
  int16_t record = 0;  // 1 to 100
  bool operator==(const FoodPlace&) const = default;
};
// The file and record of a valid code; an invalid code is a program fault
// (std::out_of_range): every program checks the range first.
FoodPlace foodPlace(float code);
// "FILE12.DAT", and "FILE12" as the food data printout shows it.
std::string foodFileName(int file);
std::string foodFileTitle(int file);

// --- food records ---

struct FoodRecord {
  std::string name;         // 30 characters when read from a record
  std::string servingSize;  // 13 characters when read from a record
  float cost = -1.0f;
  std::array<float, kMaxNutrients> values;  // nutrients 1 to 32 as elements 0 to 31
  FoodRecord() { values.fill(-1.0f); }
  bool operator==(const FoodRecord&) const = default;
};

// The 175 bytes of a food: texts padded with blanks or cut, values above
// `nutrientCount` written as -1.
std::string foodRecordBytes(const FoodRecord& food, int nutrientCount);
// A food from its record bytes (fewer than 175 bytes read as blank padded).
// A value that is no finite number (bytes of a record never stored) reads
// as -1, no value.
FoodRecord foodFromRecord(std::string_view bytes);
// The same into `food`, reusing its texts' room (a printout reads thousands).
void foodFromRecord(std::string_view bytes, FoodRecord& food);

// Read and write the food of a valid code in its data base file on the drive
// of `dataPrefix` ("B:"). DiskError as Drives gives it.
FoodRecord readFood(const Drives& drives, const std::string& dataPrefix, float code);
// The food in record `place.record` of data base file `place.file`.
FoodRecord readFoodAt(const Drives& drives, const std::string& dataPrefix, FoodPlace place);
void writeFood(Drives& drives, const std::string& dataPrefix, float code, const FoodRecord& food,
               int nutrientCount);

// --- the control file ---

struct DiskIdentity {
  float currentFile = 0.0f;  // x
  float fileOffset = 0.0f;   // o
  bool operator==(const DiskIdentity&) const = default;

  // 1 for x <= 0 (the program disk), 2 for 0 < x <= 40, 3 above.
  int diskNumber() const;
  // x >= 1.
  bool isDataDisk() const;
  // Highest food code the disk can hold: 4000 for x <= 40, else 8000.
  float capacity() const;
  // 100 x - 100 + m + 1 for the foods-in-file count m of the current file.
  float nextFreeCode(float foodsInFile) const;
  bool isFull(float foodsInFile) const { return nextFreeCode(foodsInFile) > capacity(); }
  float highestStoredCode(float foodsInFile) const { return nextFreeCode(foodsInFile) - 1.0f; }
};

// Record 1 of CONFILE on the drive of `prefix` ("" = current drive). Throws
// DiskError (no CONFILE: file not found) or FormatError (also for numbers
// that are not whole).
DiskIdentity readDiskIdentity(const Drives& drives, const std::string& prefix);
// The identity in the bytes of record 1 of a CONFILE named `file`.
DiskIdentity diskIdentityFromRecord(std::string record, const std::string& file);
void writeDiskIdentity(Drives& drives, const std::string& prefix, const DiskIdentity& id);
// The foods-in-file count of the current file, record 1 + (x - o). Throws
// FormatError when that is not one of records 2 to 41 or the count is not a
// whole number from 0 to 100.
float readFoodsInFile(const Drives& drives, const std::string& prefix, const DiskIdentity& id);
void writeFoodsInFile(Drives& drives, const std::string& prefix, const DiskIdentity& id,
                      float count);
// The same count from the whole bytes of a CONFILE named `file`.
float foodsInFileOf(const std::string& controlBytes, const DiskIdentity& id,
                    const std::string& file);

// Adds a food as the next food of the data disk on `dataPrefix`, holding the
// disk (Drives::lockDisk, asking `whileInUse` while another seat holds it)
// from reading its control file to the last write, so two seats adding at
// once never take the same code. In the order that keeps a disk sound if it
// stops half way: read the identity and the count, take the next free code
// (refusing a disk that is no data disk or is full, writing nothing), write
// the food record, then the identity with the food's file as current file,
// then the food's record number as that file's count.
//
// A stop after the record but before the control file leaves a stored food
// at the next free code. Before taking a code, a record there that holds a
// food (anything but the blanks of a record never written or the placeholder
// of a new file) is taken into the control file as stored and returned in
// `recovered`, and the code after it is used: no food is overwritten and no
// code handed out twice. A stopped add leaves at most that one food; when the
// code after it holds a food too, the control file is behind its disk
// (kDamagedDisk) and nothing is taken over or written.
//
// The store checks itself, for a share that passes no lock between seats:
// the control file is read again before it is written and the record and the
// control file after. Another seat's write found in between is returned in
// `overlapped` (the code both took); when it replaced this food's record, the
// food is stored again at the next free code, so it is never lost silently.
struct RecoveredFood {
  float code = 0.0f;
  FoodRecord food;
};
struct AddedFood {
  enum Outcome { kAdded, kNotADataDisk, kDiskFull, kDamagedDisk, kInUse } outcome = kAdded;
  float code = 0.0f;  // the new food's code when added
  std::vector<RecoveredFood> recovered;
  std::vector<float> overlapped;  // codes another seat wrote during the store
};
//
// `beforeStore`, when given, is called with the code taken just before the
// record is written (again for each code a retry takes): what the caller
// keeps about the food elsewhere goes down first, so that a stop never
// leaves a stored food without it (a line for a code whose store stopped
// is written over by the next food that takes the code).
AddedFood addFood(Drives& drives, const std::string& dataPrefix, const FoodRecord& food,
                  int nutrientCount, const InUseHandler& whileInUse = {},
                  const std::function<void(float code)>& beforeStore = {});

// True when record bytes hold a stored food: neither blank (never written)
// nor the placeholder that a new data base file holds in record 1.
bool holdsStoredFood(const std::string& recordBytes);

// A file of a disk and its whole bytes.
struct DiskFile {
  std::string name;
  std::string bytes;
};

// Every file of a data disk whose files follow `fileOffset` others and that
// holds `foods` from its first code on (at most 4000; none for a fresh disk),
// byte for byte as initializeDataDisk and then addFood for each food leave
// them: FILE(o+1).DAT to FILE(o+40).DAT, then CONFILE. For storing a whole
// food set at once.
std::vector<DiskFile> dataDiskFiles(int fileOffset, const std::vector<FoodRecord>& foods,
                                    int nutrientCount);

// Makes the blank disk on `prefix` a fresh data disk whose files follow
// `fileOffset` others (0 for disk 2, 40 for disk 3): FILE(o+1).DAT to
// FILE(o+40).DAT each holding the placeholder " 0 " in record 1, then CONFILE
// (o + 1, o) with all counts 0. CONFILE is written last, so a disk left half
// made still reads as blank. Throws DiskError kFileAlreadyExists, writing
// nothing, when the disk already has a CONFILE; other DiskErrors as Drives
// gives them.
void initializeDataDisk(Drives& drives, const std::string& prefix, int fileOffset);

// --- the drive file ---

struct DrivePrefixes {
  std::string programDrive;  // "A:"
  std::string dataDrive;     // "B:"
  bool operator==(const DrivePrefixes&) const = default;
};
// SANDD on the current drive. Throws DiskError or FormatError.
DrivePrefixes readDriveFile(const Drives& drives);

}  // namespace tov2
