// The programs of the system and the stand-ins, by the names they are started by.
#pragma once

#include "common/dispatcher.h"

namespace tov2 {

Registry systemRegistry();

}  // namespace tov2
