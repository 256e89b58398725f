/*
 * Turns hours spent in numbered activities into the day's calorie expenditure and prepares the
 * lines that show the table and the results. The typed activity number and hours are checked one
 * entry at a time, and putEnergyAnalysis then writes the whole set into the shared block. The
 * result lines read only that block, so they are meaningful only after it has been filled. An
 * activity's number is its place in the list counted from 1, and the same number is its row in the
 * block's activity table.
 */
#include "analysis/energy_analyzer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formats/numbers.h"
#include "handover/codes.h"
#include "terminal/text.h"

namespace tov2::analysis {

// The order fixes the numbers users type and the block stores, so inserting an entry renumbers
// those after it.
const std::vector<Activity>& activities() {
  static const std::vector<Activity> list = {
      {"SLEEPING", 0.95f},         {"LYING QUIETLY", 1.3f},
      {"SITTING, READING", 1.3f},  {"WATCHING TELEVISION", 1.3f},
      {"DESK WORK, TYPING", 1.5f}, {"EATING, SITTING", 1.5f},
      {"DRIVING A CAR", 2.5f},     {"LIGHT STANDING WORK", 2.3f},
      {"COOKING", 2.0f},           {"DRESSING, SHOWERING", 2.0f},
      {"HOUSE CLEANING", 3.3f},    {"SHOPPING", 2.3f},
      {"CHILD CARE", 3.0f},        {"GARDENING", 3.8f},
      {"MOWING LAWN", 5.5f},       {"WALKING, SLOW", 2.8f},
      {"WALKING, BRISK", 4.3f},    {"HIKING", 6.0f},
      {"JOGGING", 7.0f},           {"RUNNING, 6 MPH", 9.8f},
      {"CYCLING, LEISURE", 4.0f},  {"CYCLING, FAST", 10.0f},
      {"SWIMMING, LAPS", 7.0f},    {"AEROBICS", 7.3f},
      {"WEIGHT TRAINING", 3.5f},   {"YOGA", 2.5f},
      {"DANCING", 5.0f},           {"TENNIS", 7.3f},
      {"BASKETBALL", 6.5f},        {"SOCCER", 7.0f},
      {"GOLF, WALKING", 4.8f},     {"BOWLING", 3.8f},
      {"CARPENTRY", 3.5f},         {"FARM WORK", 6.0f},
      {"HEAVY LABOUR", 7.8f},      {"CLIMBING STAIRS", 8.8f},
  };
  return list;
}

// For 70 kg, one hour of jogging at 7.0 gives (7 - 1) x 70 x 1 = 420 kcal. With 1600 basal
// calories, digestion is 10% of 2020, or 202, and the total 2222.
void putEnergyAnalysis(AnalysisBlock& b, const std::vector<ActivityEntry>& entries,
                       float kilograms) {
  const std::vector<Activity>& list = activities();
  // Rows past the end of the list are blanked, and all hours start at 0, so a repeated analysis
  // keeps nothing of the one before.
  for (int k = 1; k <= AnalysisBlock::kActivities; ++k) {
    bool offered = k <= static_cast<int>(list.size());
    b.activityNames(k) = offered ? list[static_cast<size_t>(k - 1)].name : "";
    b.activityTable(k, 1) = offered ? list[static_cast<size_t>(k - 1)].cost : 0.0f;
    b.activityTable(k, 2) = 0.0f;
  }
  for (int e = 0; e <= AnalysisBlock::kEntries; ++e) {
    b.entryList(e) = 0;
    if (e > 0) b.perEntry(e) = b.entryPercents(e) = 0.0f;
  }
  // One entry per activity: hours given twice for one activity add up.
  std::vector<ActivityEntry> merged;
  for (const ActivityEntry& entry : entries) {
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const ActivityEntry& m) { return m.activity == entry.activity; });
    if (same != merged.end()) {
      same->hours += entry.hours;
    } else if (static_cast<int>(merged.size()) < AnalysisBlock::kEntries) {
      // The first mention of an activity sets its place in the entry list; later hours are added
      // there and take no new entry.
      merged.push_back(entry);
    }
  }
  float exercise = 0.0f;
  int count = 0;
  for (const ActivityEntry& entry : merged) {
    int e = ++count;
    // Reads the cost from the block, so the table must have been filled first. The activity number
    // is used as an index and must already have been checked.
    float cost = b.activityTable(entry.activity, 1);
    b.activityTable(entry.activity, 2) = entry.hours;
    b.entryList(e) = static_cast<int16_t>(entry.activity);
    // The lower limit of 0 keeps sleeping, at 0.95, from taking calories off the exercise total.
    b.perEntry(e) = std::max(cost - 1.0f, 0.0f) * kilograms * entry.hours;
    exercise += b.perEntry(e);
  }
  b.activityTable(0, 1) = static_cast<float>(count);
  // The shares need the finished total, hence a second pass. When all entries are at or below rest
  // the total is 0, and each share is set to 0 instead of dividing by it.
  for (int k = 1; k <= count; ++k) {
    b.entryPercents(k) = exercise > 0.0f ? b.perEntry(k) * 100.0f / exercise : 0.0f;
  }
  b.exerciseCalories = exercise;
  b.digestionCalories = kDigestionShare * (b.basalCalories + exercise);
  b.totalExpenditure = b.basalCalories + exercise + b.digestionCalories;
  b.recommendedCalories = b.totalExpenditure;
  b.energyAnalyzerFlag = kEnergyAnalyzerUsed;
}

std::vector<std::string> activityTableLines() {
  const std::vector<Activity>& list = activities();
  // Rounded up, so an odd count leaves the gap at the foot of the second column. With 36
  // activities, the first line holds numbers 1 and 19.
  const size_t perColumn = (list.size() + 1) / 2;
  std::vector<std::string> lines;
  for (size_t r = 0; r < perColumn; ++r) {
    std::string line;
    for (size_t col = 0; col < 2; ++col) {
      size_t k = col * perColumn + r;
      if (k >= list.size()) continue;
      char text[64];
      std::snprintf(text, sizeof text, "%2zu %-19s %5.2f   ", k + 1, list[k].name,
                    static_cast<double>(list[k].cost));
      line += padded(text, 40);
    }
    lines.push_back(line);
  }
  return lines;
}

Checked<int> checkActivityNumber(const std::string& text) {
  const size_t count = activities().size();
  Checked<int> number;
  float n = 0;
  // The range is tested before the cast, so only small values are converted. The last comparison
  // turns away fractions: 2.5 becomes 2 and no longer matches.
  if (!wholeNumber(text, n) || n < 1.0f || n > static_cast<float>(count) ||
      n != static_cast<float>(static_cast<int>(n))) {
    number.error = "THE ACTIVITY NUMBER IS 1 TO " + std::to_string(count);
  } else {
    number.value = static_cast<int>(n);
  }
  return number;
}

Checked<float> checkActivityHours(const std::string& text, float entered) {
  Checked<float> hours;
  hours.value = 0.0f;
  if (text.empty()) return hours;
  if (!wholeNumber(text, hours.value) || hours.value <= 0.0f) {
    hours.error = "THE HOURS ARE A NUMBER ABOVE 0";
  } else if (entered + hours.value > kDayHours) {
    // Exactly 24 is allowed: with 20 hours entered, 4 more pass and 5 are refused. The value keeps
    // the typed number even then, so look at the error first.
    hours.error = "THE HOURS OF THE DAY MAY NOT PASS 24";
  }
  return hours;
}

// Because the total is cut and the parts are rounded, they may differ by a little: 1600.6, 420 and
// 202.06 show as 1601, 420 and 202, but their total of 2222.66 shows as 2222.
std::vector<EnergyResultLine> energyResultLines(const AnalysisBlock& b) {
  return {
      {6, "TOTAL EXPENDITURE   " + numberText(std::floor(b.totalExpenditure)) + " KCAL"},
      {8, "BASAL METABOLISM    " + numberText(roundHalfEven(b.basalCalories)) + " KCAL"},
      {9, "PHYSICAL EXERCISE   " + numberText(roundHalfEven(b.exerciseCalories)) + " KCAL"},
      {10, "DIGESTION OF FOOD   " + numberText(roundHalfEven(b.digestionCalories)) + " KCAL"},
  };
}

}  // namespace tov2::analysis
