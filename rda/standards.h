// The dietary standards files RDA1 to RDA5 on the program disk: random files
// of 200-byte records holding text items.
//
//   record 1        the header: standard number, standard name, the subgroup
//                   counts of the five groups
//   record 1+o+k    subgroup k of a group whose groups before it hold o
//                   subgroups: first item (maximum age, or for pregnancy and
//                   lactating the value kind), then 32 nutrient values
//                   (-1: no value)
// The U.S.RDA (RDA1) holds exactly two value sets, records 2 and 3, whatever
// its header counts say.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "disks/drives.h"
#include "formats/nutrient_slots.h"

namespace tov2 {

inline constexpr int kStandardRecordLength = 200;
inline constexpr int kStandardGroups = 5;
inline constexpr long kLowProteinRecord = 2;   // U.S.RDA, low quality protein
inline constexpr long kHighProteinRecord = 3;  // U.S.RDA, high quality protein
inline constexpr int kMaxSubgroupCount = 99;   // more in one group marks a damaged header

// The standards by their number, the digit of their file name (RDA1 to RDA5).
enum StandardNumber : int16_t {
  kUsRdaStandard = 1,     // U.S. Recommended Dietary Allowance
  kRdaStandard = 2,       // Recommended Dietary Allowance
  kFaoWhoStandard = 3,    // FAO / WHO
  kCanadianStandard = 4,  // Canadian Recommended Daily Nutrient Intake
  kDriStandard = 5,       // Dietary Reference Intakes
};

// Groups 1 to 5 in their order: "INFANT/CHILD", "MALE", "FEMALE",
// "PREGNANCY", "LACTATING".
const std::array<std::string, kStandardGroups>& groupNames();

// Value kinds of the pregnancy and lactating subgroups (their first item).
inline constexpr float kAdjustmentValues = 0.0f;
inline constexpr float kDirectValues = 1.0f;

// The U.S.RDA holds the values of adults and children of 4 or more years
// alone: an analysis of an infant, a younger child or a pregnant or lactating
// client says so where it shows the standard (the tabular printout, the
// client data screen).
bool usRdaFitsClient(float age, int16_t pregnancyState);
inline constexpr const char* kUsRdaAdultsNotice =
    "THE U.S.RDA VALUES ARE THOSE FOR ADULTS AND CHILDREN OF 4 OR MORE YEARS";

// "RDA1" to "RDA5" for standards 1 to 5.
std::string standardFileName(int standard);

struct StandardHeader {
  int16_t number = 0;
  std::string name;
  std::array<int16_t, kStandardGroups> counts{};  // groups 1 to 5 as elements 0 to 4
  bool operator==(const StandardHeader&) const = default;
};

struct SubgroupValues {
  float first = 0.0f;                         // maximum age (groups 1-3) or value kind (groups 4-5)
  std::array<float, kMaxNutrients> values{};  // nutrients 1 to 32 as elements 0 to 31
  // Pregnancy and lactating subgroups: the oldest age of the mother they
  // apply to, kept in the extras file; 0 for none.
  float mothersAge = 0.0f;
  bool operator==(const SubgroupValues&) const = default;
};

// True when `age` (years, typed to the hundredth) falls within a subgroup of
// maximum age `maximum`: maximum ages are kept in tenths, and a subgroup of
// maximum 3.9 (a published 1-3 years) holds every age below 4.
bool withinMaximumAge(float age, float maximum);

// Subgroups of the groups before group g (1 to 5).
int groupOffset(const StandardHeader& header, int group);
// Record of subgroup k (from 1) of group g: 1 + groupOffset + k.
long subgroupRecord(const StandardHeader& header, int group, int k);

// True when the standard's file exists on the current drive.
bool standardExists(const Drives& drives, int standard);

// Throw DiskError (file not found for a standard without a file) and
// FormatError (damaged record, number not 1 to 5, a count outside 0 to 99).
StandardHeader readStandardHeader(const Drives& drives, int standard);
// True when the record holds items: a subgroup was stored there. A subgroup
// that was never stored reads as a blank record.
bool subgroupStored(const Drives& drives, int standard, long record);
// Reads the first item and values 1 to nutrientCount, completed from the
// standard's extras file (rda/standard_extras.h) when it has one; the
// other values are -1.
SubgroupValues readSubgroup(const Drives& drives, int standard, long record,
                            int nutrientCount = kMaxNutrients);
// Records first to first + count - 1 as readSubgroup reads them, from one
// read of the standard's file (an analysis takes all of them).
std::vector<SubgroupValues> readSubgroups(const Drives& drives, int standard, long first,
                                          long count, int nutrientCount = kMaxNutrients);

// Each writes one record, creating the file when it is absent; a subgroup's
// values that its record cannot hold go to the extras file, which is made
// only for a standard that needs it. When even the extras do not fit they
// throw FormatError and write nothing. A subgroup record below 2 is a program
// fault (std::out_of_range).
void writeStandardHeader(Drives& drives, const StandardHeader& header);
// `chosen` names nutrients whose values go to the extras file whether or not
// the record could hold them (elements 0 to 31 for nutrients 1 to 32).
using ExtrasChoice = std::array<bool, kMaxNutrients>;
void writeSubgroup(Drives& drives, int standard, long record, const SubgroupValues& subgroup,
                   const ExtrasChoice& chosen = {});

// Storing a subgroup as the editor does: the header into record 1 and the
// subgroup into its record; both are checked to fit before either is written.
void storeSubgroup(Drives& drives, const StandardHeader& header, long record,
                   const SubgroupValues& subgroup);

}  // namespace tov2
