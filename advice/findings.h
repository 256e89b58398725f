// The findings of the client printout: which of the messages 1 to 29 an
// analysis calls for. Each rule looks at the totals and standard values of
// the client printout file; the rules stand as one table in findings.cpp.
#pragma once

#include <vector>

#include "handover/client_printout_file.h"

namespace tov2::advice {

inline constexpr int kFindingMessages = 29;  // 1 to 29; 30 to 34 are the custom ones

// A nutrient's share of its standard is low below 2/3 of it.
inline constexpr float kLowShare = 2.0f / 3.0f;

// The message numbers whose findings apply, in rising order. `used` holds,
// for nutrients 1 to N as elements 0 to N-1, whether the analysis used the
// nutrient: an unused one has no finding. A nutrient beyond N, or with no
// standard value (-1 or 0) for a rule that needs one, has no finding.
std::vector<int> findingsOf(const ClientPrintoutFile& file, const std::vector<bool>& used);

}  // namespace tov2::advice
