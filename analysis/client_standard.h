// The dietary standard values that apply to one client, the calorie
// allowance table of the standard, and the client's basal calories.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/client_data.h"
#include "disks/drives.h"
#include "handover/shared_block.h"
#include "rda/standards.h"

namespace tov2::analysis {

// A standard file read whole: its header and every subgroup record
// (records 2 and on, in order; the U.S.RDA's two protein sets).
struct LoadedStandard {
  StandardHeader header;
  std::vector<SubgroupValues> records;
};

// Reads the standard's file on the program disk with `nutrientCount` values
// per subgroup. Throws DiskError and FormatError as rda/standards does.
LoadedStandard loadStandard(const Drives& drives, int standard, int nutrientCount);

// The values for the client, nutrients 1 to 32 as elements 0 to 31 (-1 where
// the standard gives none):
//  - U.S.RDA: the low or high quality protein set;
//  - otherwise the age/sex subgroup: infant/child within the last
//    infant/child maximum age, then male or female; the first subgroup of the
//    group whose age range holds the age (withinMaximumAge), the last one
//    above its last age;
//  - pregnant or lactating: the subgroup of that group for the mother's age
//    (the first when its subgroups name no mothers' ages), by the group's
//    value kind either added to the values that exist (adjustment) or put in
//    place of them (direct values: the whole set, so a -1 there is a value
//    the standard withholds, as FAO/WHO do for iron in pregnancy).
// `error` names what is missing when the standard holds no subgroup for the
// client (a group without subgroups).
struct ClientValues {
  std::array<float, kMaxNutrients> values{};
  std::string error;
};
ClientValues clientValues(const LoadedStandard& standard, const ClientData& client);

// The client's standard read and its values for the client, or `error`
// saying why they cannot be had: the standard's file cannot be read or is
// damaged, or it holds no subgroup for the client.
struct ClientStandard {
  LoadedStandard standard;
  ClientValues values;
  std::string error;
};
ClientStandard standardForClient(const Drives& drives, const ClientData& client, int nutrientCount);

// Up to 10 rows of (male calories, female calories, upper age) from nutrient
// 1 of the age/sex subgroups in ascending age: one row for each infant/child
// subgroup (the same calories for both sexes), then one for each maximum age
// of the male and female groups, each sex's calories from its subgroup that
// applies at that age. Empty for the U.S.RDA.
struct AllowanceRow {
  float male = 0.0f;
  float female = 0.0f;
  float upperAge = 0.0f;
  bool operator==(const AllowanceRow&) const = default;
};
std::vector<AllowanceRow> calorieAllowance(const LoadedStandard& standard);

// Basal calories by the Harris-Benedict equation (1919) from weight (kg),
// height (cm), age (years) and sex. The equation was fitted to adults; for an
// infant it still gives a value, which the output stage does not use (it
// takes the calorie allowance per pound of body weight below 1 year).
float basalCalories(float kilograms, float centimetres, float age, int16_t sex);

// Puts the standard (number, name, values 1 to 32), the calorie allowance
// table and the basal calories into the block.
void putStandard(AnalysisBlock& block, const LoadedStandard& standard, const ClientValues& values);

}  // namespace tov2::analysis
