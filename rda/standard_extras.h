// The extra values file of a dietary standard, RDA1.XTR to RDA5.XTR beside
// RDA1 to RDA5 on the program disk: what a 200-byte standards record cannot
// hold. The standards records keep their layout; a standard without this
// file reads as its records alone.
//
// A random file of 200-byte records holding text items, record n completing
// record n of the standard:
//
//   record 1        the standard number, 1 to 5
//   record n >= 2   the mother's maximum age of a pregnancy or lactating
//                   subgroup in years and tenths (0: the subgroup names no
//                   age), the number m of extra values, then m pairs of
//                   nutrient number (1 to 32) and value
//
// An extra value stands in place of the -1 its nutrient has in the standard
// record. A record never written (blank, or past the end) adds nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "disks/drives.h"

namespace tov2 {

inline constexpr int kExtrasRecordLength = 200;

// "RDA1.XTR" to "RDA5.XTR" for standards 1 to 5.
std::string extrasFileName(int standard);

struct SubgroupExtras {
  float mothersAge = 0.0f;                    // 0: no age
  std::vector<std::pair<int, float>> values;  // (nutrient 1 to 32, value)
  bool empty() const { return mothersAge == 0.0f && values.empty(); }
  bool operator==(const SubgroupExtras&) const = default;
};

// The extras of record n; none when the file or the record is absent.
// Throws FormatError for a damaged record or a file of another standard.
SubgroupExtras readExtras(const Drives& drives, int standard, long record);

// The bytes of record 1 and of record n, checked to fit (FormatError
// otherwise); the writer of the standards puts them on the disk together
// with the standard's own records.
std::string extrasHeaderRecord(int standard);
std::string extrasRecord(int standard, const SubgroupExtras& extras);

}  // namespace tov2
