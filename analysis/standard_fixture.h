// A small dietary standard of three nutrients for the tests of the analysis
// front end, written as RDA2 ("RDA") on the program disk, and a U.S.RDA.
#pragma once

#include "disks/drives.h"
#include "rda/standards.h"

namespace tov2::analysis::testing {

inline SubgroupValues subgroupOf(float first, float a, float b, float c) {
  SubgroupValues s;
  s.first = first;
  s.values.fill(-1.0f);
  s.values[0] = a;
  s.values[1] = b;
  s.values[2] = c;
  return s;
}

// Infant/child up to 0.5 and 10 years, male and female up to 18 and 50,
// pregnancy as adjustment, lactating as direct values; -1 where the
// standard gives no value.
inline void writeSmallStandard(Drives& drives, int number = 2, const std::string& name = "RDA") {
  StandardHeader h{static_cast<int16_t>(number), name, {2, 2, 2, 1, 1}};
  writeStandardHeader(drives, h);
  const SubgroupValues records[] = {
      subgroupOf(0.5f, 100, 10, -1),
      subgroupOf(10, 1800, 20, 5),
      subgroupOf(18, 2800, 50, 8),
      subgroupOf(50, 2700, 56, 10),
      subgroupOf(18, 2100, 44, 12),
      subgroupOf(50, 2000, 46, -1),
      subgroupOf(kAdjustmentValues, 300, 30, 2),
      subgroupOf(kDirectValues, 2500, 65, -1),
  };
  long r = 2;
  for (const SubgroupValues& s : records) writeSubgroup(drives, number, r++, s);
}

inline void writeUsRda(Drives& drives) {
  writeStandardHeader(drives, StandardHeader{1, "U.S.RDA", {0, 0, 0, 0, 0}});
  writeSubgroup(drives, 1, kLowProteinRecord, subgroupOf(0, -1, 65, 18));
  writeSubgroup(drives, 1, kHighProteinRecord, subgroupOf(0, -1, 45, 18));
}

}  // namespace tov2::analysis::testing
