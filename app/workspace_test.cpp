// A user's new workspace: the five standards and the USDA foods of
// data/usda-sr26.foods, every category filled.
#include "app/workspace.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "common/categories.h"
#include "common/drives.h"
#include "common/foodbase.h"
#include "common/standards.h"
#include "importers/food_filing.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

TEST(Workspace, ANewWorkspaceHoldsTheStandardsAndTheUsdaFoods) {
  std::string pattern = (fs::temp_directory_path() / "tov2-ws-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = fs::path(pattern) / "ws";
  ensureWorkspace(dir);
  Drives drives(dir);
  EXPECT_EQ(drives.diskIn('A'), "DISK1");
  EXPECT_EQ(drives.diskIn('B'), "DISK2");
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(standardExists(drives, n)) << n;
  EXPECT_EQ(readStandardHeader(drives, 5).name, "DRI");
  EXPECT_EQ(storedFoodsOnDisk(drives, "DISK2"), 4000);
  EXPECT_EQ(storedFoodsOnDisk(drives, "DISK3"), 3000);
  size_t filed = 0;
  CategoryTable table = categoryTable();
  nameSpares(table, readSpareNames(drives));
  for (const Category& c : table) {
    EXPECT_FALSE(isUnnamedSpare(c.displayName)) << c.file;
    size_t n = readCategory(drives, c.file).size();
    EXPECT_GT(n, 0u) << c.file;
    filed += n;
  }
  EXPECT_EQ(filed, 7000u);
  EXPECT_FALSE(fs::exists(dir / "import.tmp"));
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace tov2
