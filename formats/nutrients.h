// The nutrient names file NUTRIENT on the program disk: which nutrients the
// system knows and in which order. Nutrient k is value slot k of every food
// record and dietary standard.
//
//   " n "          the nutrient count, 0 to 32 (plain number form)
//   name k         up to 12 characters
//   short name k   9 characters: a name part padded with "." and a unit code
// one item per line, each followed by CR LF.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "disks/drives.h"
#include "formats/nutrient_slots.h"

namespace tov2 {

inline const std::string kNutrientFile = "NUTRIENT";

struct Nutrient {
  std::string name;
  std::string shortName;
  bool operator==(const Nutrient&) const = default;
};

// Nutrients 1 to n are elements 0 to n - 1.
using NutrientNames = std::vector<Nutrient>;

// Reads the file (current drive, no prefix, unless `file` says otherwise).
// Throws DiskError when it cannot be read, FormatError when the count is
// outside 0 to 32 or a name is missing.
NutrientNames readNutrients(const Drives& drives, const std::string& file = kNutrientFile);

// The bytes of the file for these nutrients.
std::string nutrientFileBytes(const NutrientNames& nutrients);

// Writes the file anew (the old one is replaced whole, never left half
// written). Throws FormatError, writing nothing, for more than 32 nutrients;
// DiskError when the disk refuses.
void writeNutrients(Drives& drives, const NutrientNames& nutrients,
                    const std::string& file = kNutrientFile);

// The units of measure a short name can end in, numbered 1 to 5.
struct NutrientUnit {
  std::string menuText;  // " 1 - Grams                  "
  std::string code;      // "(G)"
  int namePartLength;    // 9 minus the length of the code
};
const std::array<NutrientUnit, 5>& nutrientUnits();

// The short name for the typed letters and a unit (1 to 5): the letters with
// "......" after them, upper case, cut to the unit's name part, then the unit
// code: ("prot", 1) -> "PROT..(G)", ("folic", 3) -> "FOL(MICG)".
std::string buildShortName(const std::string& typed, int unit);

}  // namespace tov2
