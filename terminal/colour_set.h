// The colour set of the screens, as the shared block and the settings hold
// it.
#pragma once

#include <cstdint>

namespace tov2 {

enum ColourSet : int16_t { kMonochrome = 7, kColour = 11 };

}  // namespace tov2
