// The five standards a new workspace is made with print whole: every
// subgroup stored, the values where the published tables put them.
#include <gtest/gtest.h>

#include "seed/standard_tables.h"
#include "stdedit/editor_test_support.h"

namespace tov2::stdedit {
namespace {

TEST(ShippedStandards, EachPrintsWithEverySubgroupStored) {
  struct Case {
    std::string key, name;
    std::vector<std::string> lines;  // lines the printout must hold
  } cases[] = {
      {"1", "U.S.RDA", {"< Low quality protein values >", "N02...(G)   65.0  "}},
      {"2", "RDA", {"* From 24.9 to 50.9 years *", "< LACTATING >"}},
      {"3", "FAO/WHO", {"< PREGNANCY >"}},
      {"4", "CANADIAN RNI", {"* From 74.9 to 120 years *"}},
      {"5", "DRI", {"* From 18.9 to 30.9 years *"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorTest e(24);
    writeStandardTables(e.t.drives, TOV2_DATA_DIR "/standards");
    e.t.keys.key("p").key("\r");
    if (c.key != "1") e.t.keys.key(c.key);
    e.t.keys.key("\r").key("q").key("\r");
    e.quitFromStandardsMenu();
    EXPECT_EQ(e.run(), "UTILMENU");
    const std::string printed = e.t.port->output();
    EXPECT_NE(printed.find("Name of standard ---> " + c.name + "\r\n"), std::string::npos);
    EXPECT_EQ(printed.find("NO VALUES STORED"), std::string::npos);
    for (const std::string& line : c.lines) {
      EXPECT_NE(printed.find(line), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace tov2::stdedit
