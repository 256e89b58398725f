// The coded values of the shared block, the client data and the analysis
// files, by name. Each keeps the number the block and the files hold, so the
// fields stay plain integers and compare with these directly.
#pragma once

#include <cstdint>

namespace tov2 {

// The client's sex.
enum Sex : int16_t { kMale = 1, kFemale = 2 };

// What one analysis is of.
enum DataFor : int16_t { kDay = 1, kMeal = 2, kRecipe = 3 };

// A female client's state.
enum Pregnancy : int16_t { kNotPregnant = 0, kPregnant = 1, kLactating = 2 };

// Whether the energy analyzer ran for this analysis.
enum EnergyAnalyzer : int16_t { kEnergyAnalyzerNotUsed = 0, kEnergyAnalyzerUsed = 2 };

// Whether the analysed foods hold alcohol that counts in the calories.
enum Alcohol : int16_t { kNoAlcohol = 0, kHasAlcohol = 1 };

// The unit of the height and the weight: 1 centimetres and kilograms, any
// other value inches and pounds.
inline constexpr float kMetricUnit = 1.0f;

}  // namespace tov2
