// The energy analyzer: the hours the client spent in common activities during
// the day, and from them the day's calorie expenditure.
#pragma once

#include <string>
#include <vector>

#include "analysis/client_data.h"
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

// The activities as the analyzer's screen lists them: two columns of number,
// name and cost, the first column the first half of the list.
std::vector<std::string> activityTableLines();

// The number of an activity offered, typed; the reason when it is not one.
Checked<int> checkActivityNumber(const std::string& text);

// The hours of an activity typed when `entered` hours of the day are entered
// already; 0 for RETURN alone (none after all).
Checked<float> checkActivityHours(const std::string& text, float entered);

// A line of the results screen, from column 20.
struct EnergyResultLine {
  int row;
  std::string text;
};

// The results of putEnergyAnalysis as the results screen shows them: the
// total in whole calories (as the printouts show the recommended calories
// it becomes), and its parts rounded half to even.
std::vector<EnergyResultLine> energyResultLines(const AnalysisBlock& block);

}  // namespace tov2::analysis
