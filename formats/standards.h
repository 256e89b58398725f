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

#include "disks/drives.h"

namespace tov2 {

inline constexpr int kStandardRecordLength = 200;
inline constexpr int kStandardGroups = 5;
inline constexpr int kStandardValues = 32;
inline constexpr int kUsRdaStandard = 1;       // the U.S.RDA's standard number (RDA1)
inline constexpr long kLowProteinRecord = 2;   // U.S.RDA, low quality protein
inline constexpr long kHighProteinRecord = 3;  // U.S.RDA, high quality protein
inline constexpr int kMaxSubgroupCount = 99;   // more in one group marks a damaged header

// Groups 1 to 5 in their order: "INFANT/CHILD", "MALE", "FEMALE",
// "PREGNANCY", "LACTATING".
const std::array<std::string, kStandardGroups>& groupNames();

// Value kinds of the pregnancy and lactating subgroups (their first item).
inline constexpr float kAdjustmentValues = 0.0f;
inline constexpr float kDirectValues = 1.0f;

// "RDA1" to "RDA5" for standards 1 to 5.
std::string standardFileName(int standard);

struct StandardHeader {
  int16_t number = 0;
  std::string name;
  std::array<int16_t, kStandardGroups> counts{};  // groups 1 to 5 as elements 0 to 4
  bool operator==(const StandardHeader&) const = default;
};

struct SubgroupValues {
  float first = 0.0f;  // maximum age (groups 1-3) or value kind (groups 4-5)
  std::array<float, kStandardValues> values{};  // nutrients 1 to 32 as elements 0 to 31
  bool operator==(const SubgroupValues&) const = default;
};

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
// Reads the first item and values 1 to nutrientCount; the other values are -1.
SubgroupValues readSubgroup(const Drives& drives, int standard, long record,
                            int nutrientCount = kStandardValues);

// A standard's file read whole once, for a reader of many of its records
// (the subgroups of an analysis); the same records and failures as the
// reads above.
class StandardFile {
 public:
  StandardFile(const Drives& drives, int standard);
  StandardHeader header() const;
  SubgroupValues subgroup(long record, int nutrientCount = kStandardValues) const;

 private:
  std::string record(long n) const;
  std::string file_;
  std::string bytes_;
};

// Each writes one record, creating the file when it is absent. When the items
// do not fit into 200 bytes they throw FormatError and write nothing. A
// subgroup record below 2 is a program fault (std::out_of_range).
void writeStandardHeader(Drives& drives, const StandardHeader& header);
void writeSubgroup(Drives& drives, int standard, long record, const SubgroupValues& subgroup);

// Storing a subgroup as the editor does: the header into record 1 and the
// subgroup into its record; both are checked to fit before either is written.
void storeSubgroup(Drives& drives, const StandardHeader& header, long record,
                   const SubgroupValues& subgroup);

}  // namespace tov2
