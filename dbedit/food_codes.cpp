/*
 * Turns typed text, or a disk's identity and food count, into food codes, with nullopt where no
 * usable code exists.
 */
#include "dbedit/food_codes.h"

#include "formats/numbers.h"

namespace tov2::dbedit {

std::optional<float> typedFoodCode(const std::string& entry) {
  const float code = numericValue(entry);
  if (code == 0.0f || !isValidFoodCode(code)) return std::nullopt;
  return code;
}

std::optional<float> freeFoodCode(const DiskIdentity& disk, float foodsInFile) {
  const float next = disk.nextFreeCode(foodsInFile);
  if (next > disk.capacity() || !isValidFoodCode(next)) return std::nullopt;
  return next;
}

PrintableCodes printableCodes(const DiskIdentity& disk, float foodsInFile) {
  const float next = disk.nextFreeCode(foodsInFile);
  // A next code equal to the capacity still counts as free: 4000 of 4000 gives 3999 as the last.
  if (next <= disk.capacity()) return {next - 1.0f, true};
  return {disk.capacity(), false};
}

}  // namespace tov2::dbedit
