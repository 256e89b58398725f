// The value slots of the nutrients: nutrient k is slot k of every food
// record, dietary standard and analysis, 1 to kMaxNutrients.
#pragma once

namespace tov2 {

// Nutrients a food record, a standard and an analysis hold at most.
inline constexpr int kMaxNutrients = 32;

// Nutrients with a fixed meaning, whatever the nutrient names file calls them.
namespace nutrient {
inline constexpr int kCalories = 1;
inline constexpr int kProtein = 2;
inline constexpr int kFat = 3;
inline constexpr int kCholesterol = 7;
inline constexpr int kCarbohydrate = 8;
inline constexpr int kSodium = 14;
// Saturated fat, as the shipped nutrient names file holds it (new nutrients
// are only ever added after the last).
inline constexpr int kSaturatedFat = 4;
}  // namespace nutrient

}  // namespace tov2
