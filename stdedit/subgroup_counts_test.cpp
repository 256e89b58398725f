// The subgroup count screen run alone, on a context of its own: what it
// leaves in the context is what the group menu and the storing go on with.
#include <gtest/gtest.h>

#include "stdedit/subgroup_counts.h"
#include "tests/support/test_machine.h"

namespace tov2::stdedit {
namespace {

TEST(SubgroupCountsAlone, TheLastCountsTypedAndTheValueKindsGoIntoTheContext) {
  struct Case {
    std::string name;
    std::vector<std::string> keys;  // a line each, a key each for A and D
    Stage next;
    std::array<int16_t, kStandardGroups> counts;
    std::array<int16_t, 2> kinds;
  } cases[] = {
      {"kept",
       {"2", "1", "1", "1", "d", "3", "A", "N"},
       Stage::kGroupMenu,
       {2, 1, 1, 1, 3},
       {1, 0}},
      {"typed again",
       {"2", "1", "1", "1", "d", "3", "A", "Y", "4", "3", "2", "1", "a", "1", "D", "n"},
       Stage::kGroupMenu,
       {4, 3, 2, 1, 1},
       {0, 1}},
      {"too many lactating subgroups asked again",
       {"1", "1", "1", "1", "A", "4", "0", "2", "a", "no"},
       Stage::kGroupMenu,
       {1, 1, 1, 1, 2},
       {0, 0}},
      {"quit at the female count", {"1", "1", "Q"}, Stage::kStandardsMenu, {1, 1, 0, 0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    for (const std::string& k : c.keys) {
      if (k.size() == 1 && std::string("aAdD").find(k) != std::string::npos) {
        t.keys.key(k);
      } else {
        t.keys.line(k);
      }
    }
    ScreenRoutines routines(t.console, 7, editorLook());
    NutrientNames nutrients;
    EditorContext context(t.machine, routines, nutrients);
    context.standard.name = "OWN";
    EXPECT_EQ(SubgroupCounts(context).run(), c.next);
    EXPECT_EQ(context.standard.counts, c.counts);
    EXPECT_EQ(context.standard.valueKinds, c.kinds);
    EXPECT_EQ(t.row(1).substr(0, 12), " Editing OWN");
  }
}

}  // namespace
}  // namespace tov2::stdedit
