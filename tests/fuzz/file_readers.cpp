/*
 * Keeps one table of the system's file formats, each with a test for names, a reader and a maker
 * of a sample, and runs the readers over files to see how they end. readEveryFile puts each disk
 * in turn into drive A, asks formatOf which format claims a file name and hands the match to
 * readOutcome, which turns anything but a completed read or a FormatError into a failure text.
 * Formats kept outside the disks take a host path instead of a disk file name, so the sweep does
 * not reach them.
 */
#include "tests/fuzz/file_readers.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "analysis/diet_record.h"
#include "disks/host_drives.h"
#include "formats/categories.h"
#include "formats/foodbase.h"
#include "formats/format_error.h"
#include "formats/msgfil.h"
#include "formats/nutrients.h"
#include "handover/analysis_food_file.h"
#include "handover/averaging_days.h"
#include "handover/averaging_file.h"
#include "handover/client_printout_file.h"
#include "handover/tabular_file.h"
#include "handover/weekly_file.h"
#include "rda/standard_extras.h"
#include "rda/standards.h"
#include "system/diet_records.h"
#include "system/settings.h"
#include "tests/support/analysis_fixture.h"

namespace fs = std::filesystem;

namespace tov2::fuzz {
namespace {

const std::string kA = "A:";

// The nutrient counts a hand-over file may have been written with: that of
// the NUTRIENT beside it when it reads, and the largest.
std::vector<int> nutrientCounts(const Drives& d) {
  // The largest count goes in first, so the list is never empty, even when the NUTRIENT file
  // cannot be read.
  std::vector<int> counts = {kMaxNutrients};
  try {
    counts.push_back(static_cast<int>(readNutrients(d, kA + kNutrientFile).size()));
  } catch (const std::exception&) {
  }
  return counts;
}

// The number in a name of the form FILEn.DAT, or 0 when the name is not one or n is outside 1 to
// 80. FILE12.DAT has 10 characters, so 10 - 8 = 2 of them are taken from position 4, giving 12;
// FILE81.DAT gives 0.
int dataFileNumber(const std::string& name) {
  if (name.size() < 9 || name.rfind("FILE", 0) != 0 || name.substr(name.size() - 4) != ".DAT")
    return 0;
  std::string digits = name.substr(4, name.size() - 8);
  // At most two digits, all checked, so the stoi below can neither throw nor overflow.
  if (digits.empty() || digits.size() > 2 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  int n = std::stoi(digits);
  return n >= 1 && n <= 80 ? n : 0;
}

// The digit of RDA1 to RDA5, 0 for any other name; callers use 0 as "not a standard".
int standardNumber(const std::string& name) {
  if (name.size() == 4 && name.rfind("RDA", 0) == 0 && name[3] >= '1' && name[3] <= '5')
    return name[3] - '0';
  return 0;
}

// The length test comes first because substr throws when it starts past the end of a short name.
// RDA5.XTR is cut to RDA5 and gives 5.
int extrasNumber(const std::string& name) {
  if (name.size() == 8 && name.substr(4) == ".XTR") return standardNumber(name.substr(0, 4));
  return 0;
}

bool isCategoryFile(const std::string& name) {
  for (const auto& c : categoryTable()) {
    if (c.file == name) return true;
  }
  return false;
}

// One more than the whole records in the file, so a cut last record is tried too. With records of
// 100 bytes, 250 bytes give 3; 200 bytes also give 3, which tries a read just past the end, and an
// empty file gives 1.
long recordsIn(const Drives& d, const std::string& file, long length) {
  return static_cast<long>(d.read(file).size()) / length + 1;
}

std::string seedFile(Drives& d, const std::string& file) { return d.read(file); }

// The weekly data files have names the user chose: any plain name that no
// other format claims.
bool isWeeklyName(const std::string& name);

// For formats that live outside the disks: no name matches, so formatOf never returns them and
// they are reached through the table alone.
bool noDiskFile(const std::string&) { return false; }

const std::string kSampleDiet = "SAMPLE.diet";

// A diet record checked as the analysis front end checks one: every
// standard there, codes past 4000 refused. Its errors are values; nothing
// may be thrown.
void readDiet(const Drives&, const std::string& path) {
  // The path is split because HostFolder is opened on the folder and then asked for the file by
  // name; a file that gives no text ends the check without a failure.
  std::optional<std::string> text = HostFolder(std::filesystem::path(path).parent_path().string())
                                        .read(std::filesystem::path(path).filename().string());
  if (!text) return;
  analysis::DietRecordContext context;
  context.standards.fill(true);
  context.nutrientCount = kMaxNutrients;
  context.today = "12/24/26";
  // Code 4000 itself passes with an empty text; 4001 gets the refusal.
  context.foodProblem = [](float code) {
    return code > 4000 ? std::string("PAST THE LAST FOOD") : "";
  };
  analysis::readDietRecord(*text, context);
}

// formatOf takes the first entry whose name test matches, so the tests must not overlap; the
// weekly test keeps to this by asking all the others. Objects of one file are built from top to
// bottom, so kSampleDiet, which is used while the table is built, has to stand above it.
const std::vector<FileFormat> kFormats = {
    {"control file", [](const std::string& n) { return n == kControlFile; },
     [](const Drives& d, const std::string&) {
       DiskIdentity id = readDiskIdentity(d, kA);
       readFoodsInFile(d, kA, id);
     },
     kControlFile, [](Drives& d) { return seedFile(d, "B:" + std::string(kControlFile)); }},
    {"data base file", [](const std::string& n) { return dataFileNumber(n) > 0; },
     [](const Drives& d, const std::string& n) {
       auto file = static_cast<int16_t>(dataFileNumber(n));
       // Held to the records a data base file can have, however long the file has become; the
       // record number then goes into an int16_t.
       long records = std::min<long>(recordsIn(d, kA + n, kFoodRecordLength), kFoodsPerFile);
       for (long r = 1; r <= records; ++r) readFoodAt(d, kA, {file, static_cast<int16_t>(r)});
     },
     "FILE1.DAT", [](Drives& d) { return seedFile(d, "B:FILE1.DAT"); }},
    {"drive file", [](const std::string& n) { return n == "SANDD"; },
     [](const Drives& d, const std::string&) { readDriveFile(d); }, "SANDD",
     [](Drives& d) { return seedFile(d, "A:SANDD"); }},
    {"nutrient names", [](const std::string& n) { return n == kNutrientFile; },
     [](const Drives& d, const std::string&) { readNutrients(d, kA + kNutrientFile); },
     kNutrientFile, [](Drives& d) { return seedFile(d, kA + kNutrientFile); }},
    {"category file", isCategoryFile,
     [](const Drives& d, const std::string& n) { readCategory(d, kA + n); }, "FRUITS",
     [](Drives& d) { return seedFile(d, "A:FRUITS"); }},
    {"spare category names", [](const std::string& n) { return n == kSpareNamesFile; },
     [](const Drives& d, const std::string&) { readSpareNames(d); }, kSpareNamesFile,
     [](Drives& d) { return seedFile(d, kA + kSpareNamesFile); }},
    {"dietary standard", [](const std::string& n) { return standardNumber(n) > 0; },
     [](const Drives& d, const std::string& n) {
       int standard = standardNumber(n);
       readStandardHeader(d, standard);
       // The limit of 600 keeps a file grown far too long from stretching the run. Record 1 is the
       // header, so the subgroups start at 2.
       long records = std::min<long>(recordsIn(d, kA + n, kStandardRecordLength), 600);
       for (long r = 2; r <= records; ++r) {
         if (subgroupStored(d, standard, r)) readSubgroup(d, standard, r);
       }
     },
     "RDA2",
     [](Drives& d) {
       StandardHeader header{2, "RDA", {2, 1, 1, 0, 0}};
       writeStandardHeader(d, header);
       SubgroupValues values;
       values.first = 3;
       values.values.fill(-1);
       values.values[0] = 1300;
       values.values[1] = 23;
       for (long r = 2; r <= 5; ++r) writeSubgroup(d, 2, r, values);
       // The sample is made by the system's own writers on the disk in drive A, read back as bytes
       // and then removed, so the disk does not keep it.
       std::string bytes = d.read("A:RDA2");
       d.remove("A:RDA2");
       return bytes;
     }},
    {"standard's extra values", [](const std::string& n) { return extrasNumber(n) > 0; },
     [](const Drives& d, const std::string& n) {
       int standard = extrasNumber(n);
       long records = std::min<long>(recordsIn(d, kA + n, kExtrasRecordLength), 600);
       // Unlike the dietary standard above, no test for a stored record comes first: readExtras is
       // called for each number up to the limit.
       for (long r = 2; r <= records; ++r) readExtras(d, standard, r);
     },
     "RDA5.XTR",
     [](Drives& d) {
       SubgroupExtras extras{18.9f, {{14, 1500}, {29, 15}, {31, 55}}};
       d.writeRecord("A:RDA5.XTR", kExtrasRecordLength, 1, extrasHeaderRecord(5));
       for (long r = 2; r <= 4; ++r) {
         d.writeRecord("A:RDA5.XTR", kExtrasRecordLength, r, extrasRecord(5, extras));
       }
       std::string bytes = d.read("A:RDA5.XTR");
       d.remove("A:RDA5.XTR");
       return bytes;
     }},
    {"client printout messages", [](const std::string& n) { return n == kMessageFile; },
     [](const Drives& d, const std::string&) {
       for (int m = 1; m <= kMessageCount; ++m) readMessage(d, m);
     },
     kMessageFile, [](Drives& d) { return seedFile(d, kA + kMessageFile); }},
    {"client printout file", [](const std::string& n) { return n == kClientPrintoutFile; },
     [](const Drives& d, const std::string&) {
       // The file is read once for each possible count, as the reader has to be told how many
       // nutrients to expect.
       for (int count : nutrientCounts(d)) readClientPrintoutFile(d, kA, count);
     },
     kClientPrintoutFile,
     [](Drives&) {
       return clientPrintoutBytes(
           clientPrintoutOf(testing::sampleAnalysis({2100, 80.5f, -1}, {2200, 46, -1})));
     }},
    {"averaging file", [](const std::string& n) { return n == kAveragingFile; },
     [](const Drives& d, const std::string&) {
       for (int count : nutrientCounts(d)) readAveragingFile(d, kA, count);
     },
     kAveragingFile,
     [](Drives&) {
       AveragingFile f;
       f.days = 2;
       f.sums = {4200, 161, -1};
       f.standardValues = {2200, 46, -1};
       f.summary = testing::sampleSummary();
       return averagingBytes(f);
     }},
    {"averaged days", [](const std::string& n) { return n == kAveragingDaysFile; },
     [](const Drives& d, const std::string&) { readAveragedDays(d, kA); }, kAveragingDaysFile,
     [](Drives& d) {
       writeAveragedDays(d, kA, {{"JANE DOE", "12/24/2026 THURSDAY"}, {"JOHN ROE", ""}});
       std::string bytes = d.read(kA + kAveragingDaysFile);
       d.remove(kA + kAveragingDaysFile);
       return bytes;
     }},
    {"analysis stored as a food", [](const std::string& n) { return n == "RFILE"; },
     [](const Drives& d, const std::string&) { readAnalysisFood(d, kA); }, "RFILE",
     [](Drives&) {
       return analysisFoodBytes(testing::foodWith("LUNCH, WEEK 3", 2.5f, {{1, 650}, {2, 31.5f}}));
     }},
    {"tabular data file", [](const std::string& n) { return n == kTabularFile; },
     [](const Drives& d, const std::string&) { readTabularFile(d); }, kTabularFile,
     [](Drives&) {
       TabularFile f{"A. CLIENT", "12/01/86", 4.25f, {"RDA", {}}};
       f.table.rows.push_back({"CALORIES", "", 2100, 2200, 95});
       f.table.rows.push_back({"PROTEIN", "(G)", 80.5f, 46, 175});
       f.table.rows.push_back({"VITAMIN B12 LONG NAME", "(MICG)", 1.5f, -1, 0});
       return tabularFileBytes(f);
     }},
    {"weekly data file", isWeeklyName,
     [](const Drives& d, const std::string& n) {
       // The day count comes from the file itself, so a damaged one could be huge; 100 bounds the
       // loop, and a count of 0 or less reads no day.
       int days = std::min<int>(readWeeklyDayCount(d, kA + n), 100);
       for (int day = 1; day <= days; ++day) readWeeklyDay(d, kA + n, day);
     },
     "WEEK3",
     [](Drives& d) {
       // The days are stored on USER in drive B. Afterwards B is given DISK2, whichever disk it
       // held before, so samples made later find DISK2 there.
       d.insert('B', "USER");
       storeWeeklyDay(d, "B:WEEK3", 1, {"12/01/86", {2100, 80.5f}});
       storeWeeklyDay(d, "B:WEEK3", 2, {"12/02/86", {1900, -1}});
       std::string bytes = d.read("B:WEEK3");
       d.remove("B:WEEK3");
       d.insert('B', "DISK2");
       return bytes;
     }},
    {"diet record", noDiskFile, readDiet, kSampleDiet,
     [](Drives&) -> std::string {
       // Mixes the forms a user may type: one CR LF line end among plain ones, a key in capitals,
       // an amount without a leading 0, metric and other units, and a comment after a value.
       return "# a whole analysis\r\nclient = JANE DOE\ndate = 12/24/26\ndata-for = day\nage = 30\n"
              "sex = female\npregnancy = lactating\nheight = 165 cm\nweight = 130 lb\nactivity = "
              "2\n"
              "standard = 1\nprotein = high\nleave-out = 20 21\nfood = 1001 2 B\nfood = 23 .5\n"
              "FOOD = 3999 1.25 s   # a comment\n";
     },
     "diets/" + kSampleDiet},
    {"settings file", noDiskFile,
     [](const Drives&, const std::string& path) {
       // Caught here so that a refused line does not reach readOutcome as a failure; other
       // exceptions still do.
       try {
         Settings::load(path);
       } catch (const SettingsError&) {  // a line it cannot take: refused with the line named
       }
     },
     "settings",
     [](Drives&) {
       Settings s;
       s.printer = "command";
       s.printerCommand = "lp -d front";
       s.headings = {"NUTRITION CLINIC", "1 MAIN STREET"};
       return s.text();
     },
     "settings"},
    {"drives file", noDiskFile,
     [](const Drives&, const std::string& path) {
       // HostDrives is given the folder that holds the drives file, not the file's own path, and
       // is then asked for both drives.
       HostDrives read(std::filesystem::path(path).parent_path());
       read.diskIn('A');
       read.diskIn('B');
     },
     "drives",
     [](Drives&) { return std::string("A: DISK1\nB: DISK2\nsize USER 362496\nprotect BLANK\n"); },
     "drives"},
};

bool isWeeklyName(const std::string& name) {
  if (!isPlainDosName(name) || dataFileNumber(name) > 0) return false;
  for (const auto& f : kFormats) {
    // The weekly entry is itself in the table, so it is left out by comparing the function;
    // without that, this test would call itself without end. WEEK3 is claimed by no other entry
    // and passes, while RFILE belongs to the stored analysis and does not.
    if (f.holds != isWeeklyName && f.holds(name)) return false;
  }
  return true;
}

}  // namespace

const std::vector<FileFormat>& fileFormats() { return kFormats; }

// Null when no format claims the name; callers must test for it.
const FileFormat* formatOf(const std::string& fileName) {
  for (const auto& f : kFormats) {
    if (f.holds(fileName)) return &f;
  }
  return nullptr;
}

// An empty result means the file passed: it was read, or refused with a FormatError, which is the
// proper answer to damaged bytes. The particular handlers stand before the general one, so each
// kind of failure keeps its own wording.
std::string readOutcome(const FileFormat& format, const Drives& drives,
                        const std::string& fileName) {
  try {
    format.read(drives, fileName);
  } catch (const FormatError&) {
  } catch (const DiskError& e) {
    return std::string("disk error ") + e.what();
  } catch (const std::exception& e) {
    return std::string("exception ") + e.what();
  } catch (...) {
    return "an exception of no standard kind";
  }
  return "";
}

SweepResult readEveryFile(Drives& drives, const fs::path& workspace) {
  SweepResult result;
  // Noted before the loop changes drive A, so the caller gets both drives back as they were.
  std::optional<std::string> inA = drives.diskIn('A');
  std::optional<std::string> inB = drives.diskIn('B');
  for (const auto& disk : drives.disks()) {
    // The sweep reads; a write-protect tab or a full disk set by the chaos
    // of a run makes no difference to it.
    drives.insert('A', disk);
    std::vector<std::string> files;
    // With the error code, a folder that cannot be opened gives an empty list here instead of an
    // exception.
    std::error_code ec;
    // The disk's folder is read directly: the drives have no listing.
    for (auto& entry : fs::directory_iterator(workspace / "disks" / disk, ec)) {
      if (entry.is_regular_file(ec)) files.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order; sorting makes the failures of a disk come in the
    // same order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      const FileFormat* format = formatOf(file);
      // Files of no known format are passed over and not counted in filesRead.
      if (!format) continue;
      ++result.filesRead;
      std::string outcome = readOutcome(*format, drives, file);
      if (!outcome.empty()) result.failures.push_back(disk + "/" + file + ": " + outcome);
    }
  }
  // Both drives are emptied first, so one that held no disk at the start is empty again at the
  // end.
  drives.eject('A');
  drives.eject('B');
  if (inA) drives.insert('A', *inA);
  if (inB) drives.insert('B', *inB);
  return result;
}

}  // namespace tov2::fuzz
