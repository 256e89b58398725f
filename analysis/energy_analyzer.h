// The energy analyzer: the hours the client spent in common activities during
// the day, and from them the day's calorie expenditure.
#pragma once

#include <string>
#include <vector>

#include "handover/shared_block.h"

namespace tov2::analysis {

struct Activity {
  const char* name;  // at most 19 characters, as the printout shows them
  float cost;        // kcal per kilogram of body weight per hour
};

// The activities offered, numbered from 1. Their costs are the MET values of
// the Compendium of Physical Activities (Ainsworth and others, 2011 update);
// one MET is taken as 1 kcal per kilogram per hour.
const std::vector<Activity>& activities();

inline constexpr float kDayHours = 24.0f;
// The energy spent digesting food (its thermic effect), as a share of the
// basal and exercise calories.
inline constexpr float kDigestionShare = 0.10f;

struct ActivityEntry {
  int activity = 0;  // number in activities()
  float hours = 0.0f;
};

// Fills the energy analyzer items of the block from the entries (at most 26,
// hours together at most 24) for a client of `kilograms`: the activity table
// (costs in column 1, hours in column 2, the entry count in (0, 1)), the
// activity names, the entry list, each entry's exercise calories (the
// per-entry item) and percent, the exercise, digestion and total calories,
// recommended calories = total expenditure, and energy analyzer flag 2. The
// basal calories must be in the block already.
//
// A cost includes the resting metabolism, which the basal calories count
// already, so an entry's exercise calories are (cost - 1) x kg x hours, none
// for an activity at or below rest (sleeping).
void putEnergyAnalysis(AnalysisBlock& block, const std::vector<ActivityEntry>& entries,
                       float kilograms);

}  // namespace tov2::analysis
