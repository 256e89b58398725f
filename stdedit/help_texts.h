// The help screens and explanations of the standards editor.
#pragma once

#include <string>
#include <vector>

namespace tov2::stdedit::help {

extern const std::vector<std::string> kStandardsMenu;
extern const std::vector<std::string> kInfantCount;     // shown on row 20, no wait
extern const std::vector<std::string> kPregnancyCount;  // shown on row 20, no wait
extern const std::vector<std::string> kLactatingCount;  // shown on row 20, no wait
extern const std::vector<std::string> kGroupMenu;
extern const std::vector<std::string> kSubgroupSelection;
extern const std::vector<std::string> kMaximumAge;
// The mother's age of a pregnancy or lactating subgroup, asked when its
// group holds several.
extern const std::vector<std::string> kMothersAge;
extern const std::vector<std::string> kSubgroupReenter;
extern const std::vector<std::string> kSubgroupStore;
extern const std::vector<std::string> kProteinReenter;
extern const std::vector<std::string> kProteinStore;

}  // namespace tov2::stdedit::help
