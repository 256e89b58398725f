/*
 * Turns a dietary standard file into the values for one client and puts them into the analysis
 * block. loadStandard reads the header and the subgroup records, clientValues picks and adjusts
 * one set by age, sex and pregnancy, and standardForClient joins the two and turns read failures
 * into a message. The records lie in one flat list that is addressed through the header's group
 * counts, so their order must stay that of the file. putStandard comes last and reads client items
 * already in the block.
 */
#include "analysis/client_standard.h"

#include <algorithm>

#include "disks/disk_error.h"
#include "formats/format_error.h"
#include "handover/codes.h"

namespace tov2::analysis {
namespace {

// Groups count from 1: infants and children 1, male 2, female 3, pregnant 4, lactating 5. The
// literals 2 and 3 below rely on the same numbering.
constexpr int kInfantGroup = 1;
constexpr int kPregnancyGroup = 4;

int countOf(const StandardHeader& h, int group) { return h.counts[static_cast<size_t>(group - 1)]; }

// Subgroup k (from 1) of a group, from the records read.
const SubgroupValues& subgroup(const LoadedStandard& s, int group, int k) {
  // With counts {1, 2, 1, 0, 0}, the first female subgroup is element 3, after one infant and two
  // male records. at() throws when the file gave fewer records than the counts promise.
  return s.records.at(static_cast<size_t>(groupOffset(s.header, group) + k - 1));
}

// The subgroup of `group` that applies at `age`: the first whose age range
// holds the age, the last one above them all.
const SubgroupValues& applying(const LoadedStandard& s, int group, float age) {
  // Needs a group with at least one subgroup: with n = 0 the last return would ask for subgroup 0.
  // Both callers test the count first.
  int n = countOf(s.header, group);
  for (int k = 1; k <= n; ++k) {
    if (withinMaximumAge(age, subgroup(s, group, k).first)) return subgroup(s, group, k);
  }
  return subgroup(s, group, n);
}

// The pregnancy or lactating subgroup of a mother of `age`: when the group's
// subgroups name mothers' ages, the first whose age holds hers (the last for
// a mother older than them all); else the first, as for a standard whose
// subgroups are not by age.
const SubgroupValues& mothersSubgroup(const LoadedStandard& s, int group, float age) {
  const int n = countOf(s.header, group);
  const SubgroupValues* oldest = nullptr;
  for (int k = 1; k <= n; ++k) {
    const SubgroupValues& sub = subgroup(s, group, k);
    // A subgroup without a mother's age cannot be matched by age; if all are like this, oldest
    // stays null and the first subgroup is returned.
    if (sub.mothersAge <= 0.0f) continue;
    if (withinMaximumAge(age, sub.mothersAge)) return sub;
    oldest = &sub;
  }
  return oldest != nullptr ? *oldest : subgroup(s, group, 1);
}

}  // namespace

LoadedStandard loadStandard(const Drives& drives, int standard, int nutrientCount) {
  LoadedStandard s;
  s.header = readStandardHeader(drives, standard);
  // The U.S.RDA has two protein sets whatever its counts say; for the other standards the counts
  // add up to the number of records.
  long records = 2;
  if (standard != kUsRdaStandard) {
    records = 0;
    for (int16_t c : s.header.counts) records += c;
  }
  s.records = readSubgroups(drives, standard, 2, records, nutrientCount);
  return s;
}

ClientValues clientValues(const LoadedStandard& s, const ClientData& client) {
  ClientValues out;
  // -1 means no value, so a return with an error leaves no amounts that could pass for an
  // allowance.
  out.values.fill(-1.0f);
  if (s.header.number == 1) {
    // Anything but kHighProtein, including the unset 0, takes the low quality set. Age, sex and
    // pregnancy play no part for this standard.
    size_t set = client.proteinSet == kHighProtein ? 1 : 0;
    if (set >= s.records.size()) {
      out.error = "THE U.S.RDA FILE HOLDS NO PROTEIN SET";
      return out;
    }
    out.values = s.records[set].values;
    return out;
  }

  int infants = countOf(s.header, kInfantGroup);
  int group = client.sex == kMale ? 2 : 3;
  // Age goes before sex: with a last child age of 10, a boy of 10 takes group 1 and one of 10.5
  // takes group 2. The count is tested first because an empty group has no last subgroup to look
  // at.
  if (infants > 0 && withinMaximumAge(client.age, subgroup(s, kInfantGroup, infants).first)) {
    group = kInfantGroup;
  }
  if (countOf(s.header, group) == 0) {
    out.error = "THE STANDARD HOLDS NO " + groupNames()[static_cast<size_t>(group - 1)] + " VALUES";
    return out;
  }
  out.values = applying(s, group, client.age).values;

  if (client.pregnancy == kNotPregnant) return out;
  // State 1 gives group 4 and state 2 gives group 5.
  int special = kPregnancyGroup + client.pregnancy - 1;
  if (countOf(s.header, special) == 0) return out;  // the standard adds nothing for the state
  const SubgroupValues& change = mothersSubgroup(s, special, client.age);
  // In these two groups `first` holds the value kind, whereas in the age/sex groups it is the
  // maximum age.
  if (change.first == kDirectValues) {
    out.values = change.values;
    return out;
  }
  for (size_t j = 0; j < out.values.size(); ++j) {
    // Both sides must exist, or the marker -1 would enter the sum: 2000 with a change of 300 gives
    // 2300, but -1 stays -1.
    if (change.values[j] != -1.0f && out.values[j] != -1.0f) out.values[j] += change.values[j];
  }
  return out;
}

std::vector<AllowanceRow> calorieAllowance(const LoadedStandard& s) {
  std::vector<AllowanceRow> rows;
  if (s.header.number == 1) return rows;
  for (int k = 1; k <= countOf(s.header, kInfantGroup); ++k) {
    const SubgroupValues& g = subgroup(s, kInfantGroup, k);
    rows.push_back({g.values[0], g.values[0], g.first});
  }
  std::vector<float> ages;
  for (int group : {2, 3}) {
    for (int k = 1; k <= countOf(s.header, group); ++k) ages.push_back(subgroup(s, group, k).first);
  }
  // Sorting comes first because unique drops only neighbouring duplicates. Male ages 18 and 50
  // with female age 22 give rows for 18, 22 and 50.
  std::sort(ages.begin(), ages.end());
  ages.erase(std::unique(ages.begin(), ages.end()), ages.end());
  for (float age : ages) {
    // A sex whose group is empty keeps -1, as applying may not be called for it.
    AllowanceRow row{-1.0f, -1.0f, age};
    if (countOf(s.header, 2) > 0) row.male = applying(s, 2, age).values[0];
    if (countOf(s.header, 3) > 0) row.female = applying(s, 3, age).values[0];
    rows.push_back(row);
  }
  // Rows past the table's size are cut from the end, which holds the highest ages.
  if (rows.size() > AnalysisBlock::kAllowanceRows) rows.resize(AnalysisBlock::kAllowanceRows);
  return rows;
}

float basalCalories(float kilograms, float centimetres, float age, int16_t sex) {
  // For 70 kg, 178 cm and 30 years: 66.5 + 962.6 + 890.6 - 202.7 = about 1717. Any sex other than
  // kMale takes the second formula.
  if (sex == kMale) return 66.473f + 13.7516f * kilograms + 5.0033f * centimetres - 6.755f * age;
  return 655.0955f + 9.5634f * kilograms + 1.8496f * centimetres - 4.6756f * age;
}

// The block must already hold the nutrient count, weight B in kilograms, the height in
// centimetres, age and sex, because the loop bound and the basal calories are taken from there.
void putStandard(AnalysisBlock& b, const LoadedStandard& s, const ClientValues& v) {
  b.standardNumber = s.header.number;
  b.standardName = s.header.name;
  for (int n = 1; n <= kMaxNutrients; ++n) {
    // Places above the nutrient count are set to -1 too, so nothing of an earlier standard stays
    // behind.
    b.standardValues(n) = n <= b.nutrientCount ? v.values[static_cast<size_t>(n - 1)] : -1.0f;
  }
  std::vector<AllowanceRow> rows = calorieAllowance(s);
  for (int r = 1; r <= AnalysisBlock::kAllowanceRows; ++r) {
    // Rows the standard does not fill are written as zeros, which clears an earlier table.
    AllowanceRow row =
        r <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(r - 1)] : AllowanceRow{};
    b.calorieAllowance(r, 1) = row.male;
    b.calorieAllowance(r, 2) = row.female;
    b.calorieAllowance(r, 3) = row.upperAge;
  }
  b.basalCalories = basalCalories(b.weightB, static_cast<float>(b.heightCentimetres), b.age, b.sex);
}

// Look at `error` before the values: when the file cannot be loaded, the values are still the
// zeros of a new ClientValues, not -1.
ClientStandard standardForClient(const Drives& drives, const ClientData& client,
                                 int nutrientCount) {
  ClientStandard out;
  const std::string file = "THE FILE OF DIETARY STANDARD " + std::to_string(client.standard);
  try {
    out.standard = loadStandard(drives, client.standard, nutrientCount);
    out.values = clientValues(out.standard, client);
    out.error = out.values.error;
  } catch (const DiskError&) {
    out.error = file + " CANNOT BE READ";
  } catch (const FormatError&) {
    out.error = file + " IS DAMAGED";
  }
  return out;
}

}  // namespace tov2::analysis
