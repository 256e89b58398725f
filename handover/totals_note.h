// The note under a printout whose totals leave foods out: a food with no
// value (-1) for a nutrient adds nothing to its total, so the total, its
// percent and its bar are a partial sum. The note names each such nutrient
// and how many foods its total leaves out:
//
//   "NOTE: PANTO ACID, VITAMIN B6 - TOTALS LEAVE OUT 1 AND 3 FOODS WITH NO VALUE"
//
// in lines of at most 80 characters, broken between words.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "handover/shared_block.h"

namespace tov2 {

// Nutrient n's total leaves out `foods` foods with no value for it.
struct MissingValues {
  int nutrient = 0;
  int foods = 0;
  bool operator==(const MissingValues&) const = default;
};
// Those of the nutrients in use for which `shown(n)` is true, by nutrient.
std::vector<MissingValues> missingValues(const AnalysisBlock& a,
                                         const std::function<bool(int)>& shown);

// The note's lines for the nutrients in use for which `shown(n)` is true,
// counting the foods of the list; no lines when no total leaves a food out.
std::vector<std::string> totalsNoteLines(const AnalysisBlock& a,
                                         const std::function<bool(int)>& shown);

}  // namespace tov2
