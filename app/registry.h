// The programs of the system and the stand-ins, by the names they are started by.
#pragma once

#include <optional>

#include "analysis/analysis_front_end.h"
#include "system/dispatcher.h"

namespace tov2 {

// `diet`: a diet record that the first start of ANALYSIS loads (--diet).
Registry systemRegistry(std::optional<analysis::DietRecordFile> diet = std::nullopt);

}  // namespace tov2
