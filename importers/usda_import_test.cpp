// The USDA importer on a fixture of a few foods of SR26 (butter, egg, apple,
// beer, wine, an infant formula, a beef cut in all grades and as choice, two
// cheeses whose names agree in their first 30 characters; the egg's fiber
// left empty), and on the whole of SR26 when it is present.
#include <gtest/gtest.h>

#include "formats/numbers.h"

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "formats/categories.h"
#include "formats/foodbase.h"
#include "importers/food_choice.h"
#include "importers/food_filing.h"
#include "importers/food_names.h"
#include "importers/food_servings.h"
#include "importers/food_set_details.h"
#include "importers/usda_food_file.h"
#include "importers/usda_source.h"
#include "rda/standards.h"
#include "seed/standard_tables.h"
#include "terminal/text.h"
#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// A food of the fixture as the source tables give it: the fields the
// importer reads, values per 100 g as the source writes them ("" for no
// value), in seed nutrient order, and its household measures.
struct FixtureFood {
  std::string id, group, manufacturer, shortName, description;
  // Kept as text so that an empty string can stand for a missing value, as in slot 8 (fiber) of
  // the egg; a zero would be a real value.
  std::array<std::string, kSeedNutrients> per100g;
  struct Measure {
    // Not always consecutive: the egg goes from 3 to 5, so the number cannot serve as an index
    // into the measures.
    int sequence;
    std::string amount, text, grams;
  };
  std::vector<Measure> measures;
};

// Two alcoholic beverages and eight other foods. With codes 1 to 8 kept for alcohol, the eight
// others take codes 9 to 16, which is why the tests expect 16 stored foods from ten source foods.
// The order here is not the order of the codes.
const std::vector<FixtureFood> kFixtureFoods = {
    {"01001",
     "0100",
     "",
     "BUTTER,WITH SALT",
     "Butter, salted",
     {"717",   "0.85",  "81.11", "51.368", "21.021", "3.043", "215",  "0.06",
      "0.0",   "24",    "24",    "0.02",   "24",     "643",   "0.09", "2499",
      "0.005", "0.034", "0.042", "0.0",    "0.003",  "0.17",  "3",    "0.110"},
     {{1, "1", "pat (1\" sq, 1/3\" high)", "5.0"},
      {2, "1", "tbsp", "14.2"},
      {3, "1", "cup", "227"},
      {4, "1", "stick", "113"}}},
    {"01123",
     "0100",
     "",
     "EGG,WHL,RAW,FRSH",
     "Egg, whole, raw, fresh",
     {"143",   "12.56", "9.51",  "3.126", "3.658", "1.911", "372",  "0.72",
      "",      "56",    "198",   "1.75",  "138",   "142",   "1.29", "540",
      "0.040", "0.457", "0.075", "0.0",   "0.170", "0.89",  "47",   "1.533"},
     {{1, "1", "large", "50"},
      {2, "1", "extra large", "56"},
      {3, "1", "jumbo", "63"},
      {5, "1", "cup (4.86 large eggs)", "243"},
      {6, "1", "medium", "44"},
      {7, "1", "small", "38"}}},
    {"14003",
     "1400",
     "",
     "ALCOHOLIC BEV,BEER,REG,ALL",
     "Alcoholic beverage, beer, regular, all",
     {"43",    "0.46",  "0.00",  "0.000", "0.000", "0.000", "0",    "3.55",
      "0.0",   "4",     "14",    "0.02",  "27",    "4",     "0.01", "0",
      "0.005", "0.025", "0.513", "0.0",   "0.046", "0.02",  "6",    "0.041"},
     {{1, "1", "fl oz", "29.7"}, {2, "1", "can", "356"}}},
    {"14084",
     "1400",
     "",
     "ALCOHOLIC BEV,WINE,TABLE,ALL",
     "Alcoholic beverage, wine, table, all",
     {"83",    "0.07",  "0.00",  "0.000", "0.000", "0.000", "0",    "2.72",
      "0.0",   "8",     "20",    "0.37",  "99",    "5",     "0.13", "0",
      "0.005", "0.023", "0.166", "0.0",   "0.054", "0.00",  "1",    "0.037"},
     {{1, "1", "serving 5 fl oz", "148"}, {2, "1", "fl oz", "29.5"}}},
    {"09003",
     "0900",
     "",
     "APPLES,RAW,WITH SKIN",
     "Apples, raw, with skin",
     {"52",    "0.26",  "0.17",  "0.028", "0.007", "0.051", "0",    "13.81",
      "2.4",   "6",     "11",    "0.12",  "107",   "1",     "0.04", "54",
      "0.017", "0.026", "0.091", "4.6",   "0.041", "0.00",  "3",    "0.061"},
     {{1, "1", "cup, quartered or chopped", "125"},
      {2, "1", "cup slices", "109"},
      {3, "1", "large (3-1/4\" dia)", "223"},
      {4, "1", "medium (3\" dia)", "182"},
      {5, "1", "small (2-3/4\" dia)", "149"},
      {6, "1", "extra small (2-1/2\" dia)", "101"},
      {7, "1", "NLEA serving", "242"}}},
    {"03803",
     "0300",
     "Mead Johnson",
     "INFANT FORMULA,MEAD JOHNSON,ENFAMIL,W/IRON,RTF",
     "Infant formula, MEAD JOHNSON, ENFAMIL, with iron, ready-to-feed",
     {"63",    "1.38",  "3.50",  "1.469", "1.330", "0.670", "1",    "7.20",
      "0.0",   "51",    "35",    "1.18",  "71",    "18",    "0.66", "193",
      "0.052", "0.092", "0.660", "7.9",   "0.040", "0.19",  "11",   ""},
     {}},
    {"13904",
     "1300",
     "",
     "BEEF,BRISKET,FLAT HALF,BNLESS,LN & FAT,0\" FAT,ALL GRDS,RAW",
     "Beef, brisket, flat half, boneless, separable lean and fat, trimmed to 0\" fat, all grades, "
     "raw",
     {"165",   "20.32", "9.29",  "3.592", "4.586", "0.691", "67",   "0.00",
      "0.0",   "13",    "210",   "2.00",  "344",   "80",    "4.98", "12",
      "0.075", "0.154", "6.019", "0.0",   "0.590", "1.76",  "3",    "0.689"},
     {}},
    {"13975",
     "1300",
     "",
     "BEEF,BRISKET,FLAT HALF,BNLESS,LN & FAT,0\" FAT,CHOIC,RAW",
     "Beef, brisket, flat half, boneless, separable lean and fat, trimmed to 0\" fat, choice, raw",
     {"169",   "20.15", "9.86",  "3.704", "4.772", "0.701", "67",   "0.00",
      "0.0",   "13",    "212",   "1.98",  "349",   "79",    "4.93", "12",
      "0.070", "0.154", "6.115", "0.0",   "0.586", "1.68",  "3",    "0.647"},
     {}},
    {"91001",
     "0100",
     "",
     "CHEESE,CHEDDAR,SHARP,SLICED,LOW SODIUM,AGED 2 YEARS",
     "Cheese, cheddar, sharp, sliced, low sodium, aged 2 years",
     {"403",   "24.90", "33.14", "21.092", "9.391", "0.942", "105",  "1.28",
      "0.0",   "721",   "512",   "0.68",   "98",    "621",   "3.11", "1002",
      "0.027", "0.375", "0.080", "0.0",    "0.074", "0.83",  "18",   "0.413"},
     {{1, "1", "slice", "21"}}},
    {"91002",
     "0100",
     "",
     "CHEESE,CHEDDAR,SHARP,SLICED,LOW SODIUM,AGED 3 YEARS",
     "Cheese, cheddar, sharp, sliced, low sodium, aged 3 years",
     {"403",   "24.90", "33.14", "21.092", "9.391", "0.942", "105",  "1.28",
      "0.0",   "721",   "512",   "0.68",   "98",    "621",   "3.11", "1002",
      "0.027", "0.375", "0.080", "0.0",    "0.074", "0.83",  "18",   "0.413"},
     {}},
};

// The fixture written out in the source's caret-delimited form, once per run
// of the tests, into a folder of its own.
class FixtureTables {
 public:
  // The three streams close at the end of the constructor, so the files are complete before
  // anything reads the folder.
  FixtureTables() {
    // mkdtemp writes the unique ending over the six X's in place, so the pattern has to be a
    // string that can be changed.
    std::string pattern = (fs::temp_directory_path() / "tov2-usda-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    std::ofstream abbrev(folder_ / "ABBREV.txt", std::ios::binary);
    std::ofstream des(folder_ / "FOOD_DES.txt", std::ios::binary);
    std::ofstream weight(folder_ / "WEIGHT.txt", std::ios::binary);
    // Text fields stand between tildes, numbers are written bare.
    auto text = [](const std::string& t) { return "~" + t + "~"; };
    for (const FixtureFood& f : kFixtureFoods) {
      // Starts with every column empty, so a column that the fixture does not fill is still
      // written, as a field without a value.
      std::vector<std::string> row(kAbbrevColumns);
      row[0] = text(f.id);
      row[1] = text(f.shortName);
      for (int k = 0; k < kSeedNutrients; ++k) {
        // A negative column marks a nutrient that ABBREV.txt does not carry; its fixture value is
        // not written there.
        if (kAbbrevColumn[k] >= 0) row[kAbbrevColumn[k]] = f.per100g[k];
      }
      // The caret goes before each field but the first, which gives exactly kAbbrevColumns fields
      // per line.
      for (size_t c = 0; c < row.size(); ++c) abbrev << (c ? "^" : "") << row[c];
      abbrev << "\r\n";
      // The fifth field is written as an empty text, so that the manufacturer lands in the sixth.
      des << text(f.id) << '^' << text(f.group) << '^' << text(f.description) << '^'
          << text(f.shortName) << "^~~^" << text(f.manufacturer) << "\r\n";
      // One line per measure. The two carets at the end leave two more fields empty. A food
      // without measures gets no line at all, which is how the tests reach the 100 G serving.
      for (const auto& m : f.measures) {
        weight << text(f.id) << '^' << m.sequence << '^' << m.amount << '^' << text(m.text) << '^'
               << m.grams << "^^\r\n";
      }
    }
  }
  // The only object is a static one in fixtureSet, so the folder goes when the test program ends,
  // not after each test.
  ~FixtureTables() { fs::remove_all(folder_); }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

// The tables are written on the first call and shared by the later ones. Each call reads them
// again and chooses anew, so a test gets a set of its own under its own limit.
FoodSet fixtureSet(int maxFoods = kDefaultMaxFoods) {
  static const FixtureTables tables;
  return chooseUsdaFoods(readUsdaTables(tables.folder()), maxFoods);
}

// The published values per 100 g of a food, scaled to a serving as the
// importer must: value * grams / 100 in single precision to six significant
// digits, -1 kept.
std::array<float, 32> scaled(std::vector<float> per100g, float grams) {
  std::array<float, 32> out;
  // The callers give 24 values and a record holds 32, so the last eight slots stay at -1, the mark
  // for no value.
  out.fill(-1.0f);
  for (size_t k = 0; k < per100g.size(); ++k) {
    // The record is compared for exact equality, so the order of the operations and the rounding
    // matter. Butter's energy: 717 * 14.2 / 100 = 101.814. A missing value must stay -1 and not be
    // scaled to -0.142.
    out[k] = per100g[k] < 0.0f ? -1.0f : significantDigits(per100g[k] * grams / 100.0f, 6);
  }
  return out;
}

TEST(UsdaImport, EachFoodsRecordCodeAndCategory) {
  testing::TestMachine t;
  FoodSet set = fixtureSet();
  FilingSummary filed = fileFoodSet(t.workspace, set, false);
  EXPECT_EQ(filed.onDisk2, 16);
  EXPECT_EQ(filed.onDisk3, 0);

  // Butter, a spread: 1 TBSP, though the source lists a pat first.
  FoodRecord butter = readFood(t.drives, "B:", 9);
  EXPECT_EQ(butter.name, padded("BUTTER SALTED", 30));
  EXPECT_EQ(butter.servingSize, padded("1 TBSP", 13));
  EXPECT_EQ(butter.cost, -1.0f);
  EXPECT_EQ(butter.values, scaled({717,    0.85f,  81.11f, 51.368f, 21.021f, 3.043f, 215,   0.06f,
                                   0.0f,   24,     24,     0.02f,   24,      643,    0.09f, 2499,
                                   0.005f, 0.034f, 0.042f, 0.0f,    0.003f,  0.17f,  3,     0.110f},
                                  14.2f));
  // Egg: one large egg of 50 g; the fiber the fixture leaves empty is -1.
  FoodRecord egg = readFood(t.drives, "B:", 12);
  EXPECT_EQ(egg.servingSize, padded("1 LARGE", 13));
  EXPECT_EQ(egg.values, scaled({143,    12.56f, 9.51f,  3.126f, 3.658f, 1.911f, 372,   0.72f,
                                -1,     56,     198,    1.75f,  138,    142,    1.29f, 540,
                                0.040f, 0.457f, 0.075f, 0.0f,   0.170f, 0.89f,  47,    1.533f},
                               50.0f));

  struct Expected {
    int code;
    std::string name, serving, category;
  };
  const Expected expected[] = {
      {1, "BEER REGULAR", "12 FL OZ", "BEVERAGE"},  // 12 x the fluid ounce
      {2, "WINE TABLE", "5 FL OZ", "BEVERAGE"},     // from "1 SERVING 5 FL OZ"
      // The same first 30 characters: the words that differ kept.
      {10, "CHEESE CHEDDAR AGED 2 YEARS", "1 OZ", "DAIRY"},
      {11, "CHEESE CHEDDAR AGED 3 YEARS", "100 G", "DAIRY"},  // no measure
      {12, "EGG WHOLE RAW FRESH", "1 LARGE", "EGGS"},
      {13, "APPLES RAW WITH SKIN", "1 MEDIUM", "FRUITS"},
      {14, "INFANT FORMULA ENFAMIL W/ IRON", "100 G", "FORMULAS"},
      {15, "BEEF BRISKET ALL GRADES RAW", "100 G", "SPARE1"},
      {16, "BEEF BRISKET BNLESS CHOICE RAW", "100 G", "SPARE1"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    FoodRecord r = readFood(t.drives, "B:", static_cast<float>(e.code));
    EXPECT_EQ(r.name, padded(e.name, 30));
    EXPECT_EQ(r.servingSize, padded(e.serving, 13));
    std::vector<CategoryFood> foods = readCategory(t.drives, e.category);
    EXPECT_NE(std::find(foods.begin(), foods.end(),
                        CategoryFood{e.name, e.serving, static_cast<int16_t>(e.code)}),
              foods.end());
  }
  // Codes 3 to 8 are alcohol codes the fixture has no beverage for: held by
  // a placeholder that no category lists.
  for (int code = 3; code <= 8; ++code) {
    EXPECT_EQ(readFood(t.drives, "B:", static_cast<float>(code)).name,
              padded(kAlcoholPlaceholder, 30));
  }
  // Each category file in alphabetical order; the spares named.
  std::vector<CategoryFood> dairy = readCategory(t.drives, "DAIRY");
  ASSERT_EQ(dairy.size(), 3u);
  EXPECT_EQ(dairy[0].name, "BUTTER SALTED");
  EXPECT_EQ(dairy[1].name, "CHEESE CHEDDAR AGED 2 YEARS");
  EXPECT_EQ(readSpareNames(t.drives),
            (std::vector<std::string>{"BEEF", "PORK", "LAMB/GAME", "NUTS/SEEDS", "SNACKS"}));
  // CONFILE of disk 2: current file 1 holding 16 foods; the next food is 17.
  DiskIdentity id = readDiskIdentity(t.drives, "B:");
  EXPECT_EQ(id, (DiskIdentity{1, 0}));
  EXPECT_EQ(id.nextFreeCode(readFoodsInFile(t.drives, "B:", id)), 17.0f);
}

TEST(UsdaImport, TheLimitLeavesFoodsOutByRank) {
  // 12 codes: 8 alcohol codes below 13 leave room for 4 ordinary foods of 8.
  FoodSet set = fixtureSet(12);
  ASSERT_EQ(set.foods.size(), 12u);
  std::vector<std::pair<std::string, std::string>> leftOut;
  for (const LeftOutFood& f : set.leftOut) leftOut.emplace_back(f.source, f.reason);
  EXPECT_EQ(
      leftOut,
      (std::vector<std::pair<std::string, std::string>>{
          {"03803", "BRAND, RESTAURANT OR REGIONAL FOOD: OVER THE LIMIT OF 12 FOODS"},
          {"13975", "GRADE VARIANT OF A CUT ALSO KEPT AS ALL GRADES: OVER THE LIMIT OF 12 FOODS"},
          {"91002", "OVER THE LIMIT OF 12 FOODS"},
          {"91001", "OVER THE LIMIT OF 12 FOODS"},
      }));
  std::vector<std::string> names;
  for (const SetFood& f : set.foods) {
    if (f.category) names.push_back(f.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"BEER REGULAR", "WINE TABLE", "BUTTER SALTED",
                                             "EGG WHOLE RAW FRESH", "APPLES RAW WITH SKIN",
                                             "BEEF BRISKET ALL GRADES RAW"}));
  // Only 1 code: the beer on it, the wine left out with the other foods.
  FoodSet one = fixtureSet(1);
  ASSERT_EQ(one.foods.size(), 1u);
  EXPECT_EQ(one.foods[0].source, "14003");
  EXPECT_EQ(one.leftOut.front().reason, "ALCOHOLIC BEVERAGE BEYOND THE ALCOHOL CODES");
}

// The room the generic foods leave goes to the most distinct brand,
// restaurant and regional foods; a food cooked with salt goes before
// brands only when its twin without salt is kept.
TEST(UsdaImport, GenericFoodsFirstThenTheMostDistinct) {
  auto food = [](std::string id, std::string group, std::string shortName, std::string description,
                 bool branded = false) {
    SourceFood f;
    f.id = std::move(id);
    f.group = std::move(group);
    f.shortName = std::move(shortName);
    f.description = std::move(description);
    f.branded = branded;
    f.per100g.fill(1.0f);
    return f;
  };
  const std::vector<SourceFood> foods = {
      food("11090", "1100", "BROCCOLI,CKD,BLD,DRND,WO/SALT",
           "Broccoli, cooked, boiled, drained, without salt"),
      food("11091", "1100", "BROCCOLI,CKD,BLD,DRND,W/SALT",
           "Broccoli, cooked, boiled, drained, with salt"),
      food("11935", "1100", "CATSUP", "Catsup"),
      food("28001", "1800", "KEEBLER COOKIES A", "KEEBLER, Chocolate Chip Cookies", true),
      food("28002", "1800", "KEEBLER COOKIES B", "KEEBLER, Fudge Stripes Cookies", true),
      food("28003", "1800", "KEEBLER COOKIES C", "KEEBLER, Vienna Fingers Cookies", true),
      food("21001", "2100", "FAST FOODS,HAMBURGER", "Fast foods, hamburger; single, plain"),
      food("21002", "2100", "FAST FOODS,HAMBURGER,DBL", "Fast foods, hamburger; double, plain"),
      food("35001", "3500", "CARIBOU,RAW", "Caribou, raw (Alaska Native)"),
  };
  // 8 alcohol codes among the first 11: room for 3 ordinary foods.
  FoodSet set = chooseUsdaFoods(foods, 11);
  std::vector<std::string> leftOut;
  for (const LeftOutFood& f : set.leftOut) leftOut.push_back(f.source);
  EXPECT_EQ(leftOut,
            (std::vector<std::string>{"28003", "21002", "28002", "35001", "21001", "28001"}));
  EXPECT_EQ(set.leftOut[0].reason,
            "BRAND, RESTAURANT OR REGIONAL FOOD: OVER THE LIMIT OF 11 FOODS");
  FoodSet tighter = chooseUsdaFoods(foods, 10);
  EXPECT_EQ(tighter.leftOut.back().source, "11091");
  EXPECT_EQ(tighter.leftOut.back().reason,
            "SALT VARIANT OF A FOOD ALSO KEPT WITHOUT SALT: OVER THE LIMIT OF 10 FOODS");
}

// The second import uses a smaller set than the first. With the same set, a refused import that
// had written something could leave equal bytes and go unnoticed.
TEST(UsdaImport, ASecondImportIsRefusedUnlessItReplaces) {
  testing::TestMachine t;
  FoodSet set = fixtureSet();
  fileFoodSet(t.workspace, set, false);
  // One file of each disk is kept as bytes: the control file of the food disk and a category file
  // of the program disk.
  const std::string control = t.fileBytes("DISK2", "CONFILE");
  const std::string dairy = t.fileBytes("DISK1", "DAIRY");
  // The refusal has to come before the first write, as the two comparisons after it show.
  EXPECT_THROW(fileFoodSet(t.workspace, fixtureSet(12), false), ImportRefused);
  EXPECT_EQ(t.fileBytes("DISK2", "CONFILE"), control);
  EXPECT_EQ(t.fileBytes("DISK1", "DAIRY"), dairy);

  FilingSummary again = fileFoodSet(t.workspace, fixtureSet(12), true);
  EXPECT_EQ(again.onDisk2, 12);
  // Under the limit of 12 both cheeses are left out, so only butter remains in DAIRY. A count of 1
  // shows that the old list of three was replaced and not added to.
  EXPECT_EQ(readCategory(t.drives, "DAIRY").size(), 1u);
  EXPECT_EQ(storedFoods(t.workspace), 12);
}

// Replacing must be all or nothing: food records, control file and category files stay as they
// were when the filing stops part of the way.
TEST(UsdaImport, AnImportThatFailsHalfWayLeavesTheOldDisks) {
  testing::TestMachine t;
  fileFoodSet(t.workspace, fixtureSet(12), false);
  const std::string control = t.fileBytes("DISK2", "CONFILE");
  const std::string file1 = t.fileBytes("DISK2", "FILE1.DAT");
  const std::string dairy = t.fileBytes("DISK1", "DAIRY");
  // fileFoodSet calls this function with two numbers while it works; the exception leaves through
  // fileFoodSet at the first call.
  auto failing = [](int, int) { throw std::runtime_error("stopped"); };
  // The new set has 16 foods against the 12 on disk, and replacing is allowed, so any part of it
  // that reached the disks would change the bytes compared below.
  EXPECT_THROW(fileFoodSet(t.workspace, fixtureSet(), true, failing), std::runtime_error);
  EXPECT_EQ(t.fileBytes("DISK2", "CONFILE"), control);
  EXPECT_EQ(t.fileBytes("DISK2", "FILE1.DAT"), file1);
  EXPECT_EQ(t.fileBytes("DISK1", "DAIRY"), dairy);
  // The folder for the unfinished disks must go as well, or a failed import would leave its files
  // in the workspace.
  EXPECT_FALSE(fs::exists(t.workspace / "staged"));
  EXPECT_EQ(storedFoods(t.workspace), 12);
}

// The number of a category by its file name.
int categoryOf(const std::string& file) {
  const CategoryTable table = categoryTable();
  for (int k = 0; k < kCategories; ++k) {
    if (table[k].file == file) return k + 1;
  }
  ADD_FAILURE() << file;
  return 0;
}

TEST(UsdaImport, NamesSayTheFoodFirst) {
  struct Case {
    std::string description, category, name;
  };
  const Case cases[] = {
      // The food first; a group word the category says goes, elsewhere it
      // follows the food.
      {"Fish, tuna, light, canned in water, drained solids", "FISH",
       "TUNA LIGHT CANNED IN H2O DRND"},
      {"Fast foods, hamburger; single, regular patty; plain", "FASTFOOD",
       "HAMBURGER SINGLE REGULAR PATTY"},
      {"Snacks, fruit leather, pieces", "FRUITS", "FRUIT LEATHER SNACKS PIECES"},
      {"Nuts, almonds", "SPARE4", "ALMONDS"},
      {"Alcoholic beverage, distilled, whiskey, 86 proof", "BEVERAGE", "WHISKEY 86 PROOF"},
      {"Alcoholic beverage, distilled, all (gin, rum, vodka, whiskey) 80 proof", "BEVERAGE",
       "GIN RUM VODKA WHISKEY 80 PROOF"},
      {"Babyfood, juice, apple", "BABYFOOD", "BABY JUICE APPLE"},
      // A negation with its word; dry and cooked told apart.
      {"Carbonated beverage, cola, without caffeine", "BEVERAGE", "COLA CAFFEINE FREE"},
      {"Cereals, oats, regular and quick, not fortified, dry", "CEREALS",
       "OATS REG & QUICK NOT FORT DRY"},
      {"Cereals, oats, regular and quick and instant, unenriched, cooked with water (includes "
       "boiling and microwaving), without salt",
       "CEREALS", "OATS REG AND QUICK CKD W/ H2O"},
      // A product before what it is, the maker last or left out.
      {"Cereals ready-to-eat, GENERAL MILLS, CHEERIOS", "CEREALS", "CHEERIOS GENERAL MILLS"},
      {"Cereals ready-to-eat, KELLOGG'S FROSTED MINI-WHEATS, Big Bite", "CEREALS",
       "FROSTED MINI-WHEATS BIG BITE"},
      {"CAMPBELL'S, Cheddar Cheese Soup, condensed", "SOUPS", "CHEDDAR CHEESE SOUP CONDENSED"},
      // Abbreviations only where the name would not fit; a word the food
      // says already goes from its kind.
      {"Butter, with salt", "DAIRY", "BUTTER WITH SALT"},
      {"Chicken, broilers or fryers, breast, meat only, cooked, roasted", "POULTRY",
       "CHICKEN BREAST MEAT ONLY RSTD"},
      {"Salad dressing, italian dressing, reduced calorie", "FATS",
       "SALAD DRESSING ITALIAN RED CAL"},
      {"Pie, apple, prepared-from-recipe", "PIES", "PIE APPLE HOMEMADE"},
      // A claim outlasts how the food is made; an exception reads NOT; a
      // bracketed list names fewer before its proof goes.
      {"Puddings, all flavors except chocolate, low calorie, regular, dry mix", "SWEETS",
       "PUDDINGS NOT CHOC LOW CAL REG"},
      {"Cherries, sweet, canned, light syrup pack, solids and liquids", "FRUITS",
       "CHERRIES SWEET CND LIGHT SYRUP"},
      {"Alcoholic beverage, distilled, all (gin, rum, vodka, whiskey) 100 proof", "BEVERAGE",
       "GIN RUM VODKA 100 PROOF"},
      // A cereal's maker stays where its line does not fit; a cereal's own
      // name in capitals is the food; a maker's food with only how it is
      // kept after it is the food.
      {"Cereals ready-to-eat, KASHI HEART TO HEART, Honey Toasted Oat", "CEREALS",
       "HONEY TOASTED OAT KASHI"},
      {"Cereals ready-to-eat, KELLOGG'S Pops MiXit cereal, all flavors", "CEREALS",
       "POPS MIXIT CEREAL KELLOGG'S"},
      {"Cereals, CREAM OF WHEAT, instant, dry", "CEREALS", "CREAM OF WHEAT INSTANT DRY"},
      {"WORTHINGTON Chili, canned, unprepared", "LEGUMES", "CHILI CND UNPREP WORTHINGTON"},
      {"\"Lite\" salad,, dressing", "MISC", "LITE SALAD DRESSING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(foodName(c.description, categoryOf(c.category)), c.name);
  }
}

TEST(UsdaImport, FoodsOfACategoryAreToldApartByTheirWords) {
  std::vector<NamedFood> foods = {
      {23, "Chicken, broilers or fryers, breast, meat only, cooked, roasted", ""},
      {23, "Chicken, broilers or fryers, breast, meat only, cooked, fried", ""},
      {23, "Chicken, broilers or fryers, breast, meat only, raw", ""},
      {1, "Coffee, brewed from grounds, prepared with tap water", ""},
      {1, "Coffee, brewed from grounds, prepared with tap water, decaffeinated", ""},
      // Dry and cooked oats, and cooked with and without salt, told apart.
      {5, "Cereals, oats, regular and quick, not fortified, dry", ""},
      {5,
       "Cereals, oats, regular and quick, unenriched, cooked with water (includes boiling and "
       "microwaving), without salt",
       ""},
      {5,
       "Cereals, oats, regular and quick, unenriched, cooked with water (includes boiling and "
       "microwaving), with salt",
       ""},
      {10, "Cheese, cheddar", ""},
      {10, "Cheese, cheddar", ""},  // the same text twice: only here a number
      {16, "Cheese, cheddar", ""},  // another category: no clash
  };
  nameFoods(foods);
  std::vector<std::string> names;
  for (const NamedFood& f : foods) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "CHICKEN BREAST MEAT ONLY RSTD", "CHICKEN BREAST MEAT ONLY FRIED",
                       "CHICKEN BREAST MEAT ONLY RAW", "COFFEE BREWED FROM GROUNDS",
                       "COFFEE DECAFFEINATED", "OATS REG & QUICK NOT FORT DRY",
                       "OATS REG COOKED W/ H2O NO SALT", "OATS REG COOKED W/ H2O W/ SALT",
                       "CHEESE CHEDDAR", "CHEESE CHEDDAR 2", "CHEESE CHEDDAR"}));
}

TEST(UsdaImport, TheServingIsTheOneRecorded) {
  // Turns pairs of text and grams into measures, in the order given. That order is the source's,
  // and several cases expect a measure that is not the first.
  auto measures = [](std::vector<std::pair<std::string, float>> list) {
    std::vector<HouseholdMeasure> out;
    for (auto& [text, grams] : list) out.push_back({text, grams});
    return out;
  };
  struct Case {
    std::string description, category;
    bool alcoholic;
    std::vector<HouseholdMeasure> measures;
    std::string serving;
    float grams;
  };
  // A beverage's serving can be worked out from a fluid ounce. Vodka gets 1.5 * 27.8 = 41.7 g, not
  // the 42 g of its jigger, and cocoa gets 206 / 6 * 8 = 274.67 g from a serving of 6 fluid
  // ounces. Coffee has a cup of its own, so its 237 g are taken as they stand. Remarks in brackets
  // or after a comma are dropped from the text.
  const Case cases[] = {
      {"Alcoholic beverage, beer, light", "BEVERAGE", true,
       measures({{"1 FL OZ", 29.5f}, {"1 CAN OR BOTTLE (12 FL OZ)", 354}}), "12 FL OZ", 354},
      {"Alcoholic beverage, distilled, vodka, 80 proof", "BEVERAGE", true,
       measures({{"1 FL OZ", 27.8f}, {"1 JIGGER 1.5 FL OZ", 42}}), "1.5 FL OZ", 41.7f},
      {"Coffee, brewed from grounds, prepared with tap water", "BEVERAGE", false,
       measures({{"1 FL OZ", 29.6f}, {"6 FL OZ", 178}, {"1 CUP (8 FL OZ)", 237}}), "1 CUP", 237},
      {"Egg, whole, cooked, hard-boiled", "EGGS", false,
       measures({{"1 CUP, CHOPPED", 136}, {"1 TBSP", 8.5f}, {"1 LARGE", 50}, {"1 MEDIUM", 44}}),
       "1 LARGE", 50},
      {"Bananas, raw", "FRUITS", false,
       measures({{"1 CUP, MASHED", 225},
                 {"1 LARGE (8\" TO 8-7/8\" LONG)", 136},
                 {"1 MEDIUM (7\" TO 7-7/8\" LONG)", 118}}),
       "1 MEDIUM", 118},
      {"Honey", "SWEETS", false, measures({{"1 CUP", 339}, {"1 TBSP", 21}}), "1 TBSP", 21},
      {"Nuts, almonds", "SPARE4", false,
       measures({{"1 CUP, WHOLE", 143}, {"1 OZ (23 WHOLE KERNELS)", 28.35f}}), "1 OZ", 28.35f},
      {"Beef, ground, 80% lean meat / 20% fat, patty, cooked, broiled", "SPARE1", false,
       measures({{"3 OZ", 85}, {"1 PATTY", 77}}), "3 OZ", 85},
      // Made to fit 12 characters rather than passed over.
      {"Tomatoes, crushed, canned", "VEGES", false, measures({{"1 CUP, CHOPPED OR SLICED", 242}}),
       "1 CUP", 242},
      {"Cocoa mix, powder, prepared with water", "BEVERAGE", false,
       measures({{"1 SERVING 6 FL OZ", 206}}), "1 CUP", 206.0f / 6 * 8},
      {"Salt, table", "MISC", false, {}, "100 G", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    SetFood food;
    // Two steps: servingKind decides from the description and category which sort of measure suits
    // the food, and chooseServing picks among the measures and fills in both the text and the
    // grams.
    chooseServing(food, servingKind(c.description, c.alcoholic, c.category), c.measures);
    EXPECT_EQ(food.servingSize, c.serving);
    // Compared with a small tolerance, since some of the weights are products or quotients in
    // single precision.
    EXPECT_FLOAT_EQ(food.grams, c.grams);
    // One less than the 13 characters to which the record pads its serving.
    EXPECT_LE(food.servingSize.size(), 12u);
  }
}

// The expected RE is retinol + 2 * (RAE - retinol). Carrots: 0 + 2 * 835 = 1670. Butter: 671 + 2 *
// (684 - 671) = 697. Without RAE the carotenoids are divided by 12 and 6: 10 + 12 / 12 + 60 / 6 =
// 21, where the missing last carotenoid counts as nothing.
TEST(UsdaImport, VitaminAAndFolateInEachForm) {
  // Carrots: no retinol, the carotenoids of the table.
  EXPECT_FLOAT_EQ(retinolEquivalents(835, 0, 3477, 8285, 0), 1670);
  // Butter: retinol only; RE and RAE agree.
  EXPECT_FLOAT_EQ(retinolEquivalents(684, 671, 0, 158, 0), 697);
  // No RAE: from the carotenoids; no retinol either: no value.
  EXPECT_FLOAT_EQ(retinolEquivalents(-1, 10, 12, 60, -1), 21);
  // Missing retinol is not taken as zero: a sum of the carotenoids alone would pass for a complete
  // value.
  EXPECT_EQ(retinolEquivalents(-1, -1, 12, 60, 0), -1.0f);
  // Folate: the table's DFE, else food folate and 1.7 x folic acid.
  EXPECT_EQ(folateEquivalents(19, 19, 0), 19.0f);
  // 20 + 1.7 * 100 = 190.
  EXPECT_FLOAT_EQ(folateEquivalents(-1, 20, 100), 190);
  // Folic acid alone gives no value, because the food folate is unknown and not zero.
  EXPECT_EQ(folateEquivalents(-1, -1, 100), -1.0f);
}

// --- the whole of SR26, when it is present ---

const fs::path kSr26 = USDA_SR26_DIR;

// One file stands for the whole set of tables. The tests that need SR26 are skipped without it, so
// they do not fail on a machine that lacks it.
bool haveSr26() { return fs::exists(kSr26 / "ABBREV.txt"); }

// Checks a workspace filled from SR26 with the `count` foods of `set`.
void expectFullImport(testing::TestMachine& t, int count, const FoodSet& set,
                      const std::map<std::string, std::string>& descriptions) {
  DiskIdentity disk2 = readDiskIdentity(t.drives, "B:");
  EXPECT_EQ(disk2, (DiskIdentity{40, 0}));
  EXPECT_EQ(readFoodsInFile(t.drives, "B:", disk2), 100.0f);
  t.drives.insert('B', "DISK3");
  DiskIdentity disk3 = readDiskIdentity(t.drives, "B:");
  EXPECT_EQ(disk3.fileOffset, 40.0f);
  EXPECT_EQ(disk3.highestStoredCode(readFoodsInFile(t.drives, "B:", disk3)),
            static_cast<float>(count));

  // Every food in exactly one category file, under its stored name; no
  // category above 580 (room for a practice's own foods); alcohol codes hold
  // exactly the alcoholic beverages.
  std::map<int, std::string> filed;
  for (const Category& c : categoryTable()) {
    std::vector<CategoryFood> foods = readCategory(t.drives, c.file);
    EXPECT_LE(foods.size(), 580u) << c.file;
    EXPECT_FALSE(foods.empty()) << c.file;
    EXPECT_TRUE(std::is_sorted(
        foods.begin(), foods.end(),
        [](const CategoryFood& a, const CategoryFood& b) { return a.name < b.name; }))
        << c.file;
    for (const CategoryFood& f : foods) {
      EXPECT_TRUE(filed.emplace(f.code, f.name).second) << "code " << f.code << " filed twice";
      EXPECT_EQ(f.name.find(','), std::string::npos);
    }
  }
  EXPECT_EQ(static_cast<int>(filed.size()), count);
  // Each disk goes in once, for all its foods.
  for (int code = 1; code <= count; ++code) {
    if (code == 1) t.drives.insert('B', "DISK2");
    if (code == 4001) t.drives.insert('B', "DISK3");
    FoodRecord food = readFood(t.drives, "B:", static_cast<float>(code));
    ASSERT_TRUE(filed.count(code)) << code;
    EXPECT_EQ(food.name, padded(filed[code], 30));
    // By the source's own description, not the importer's rule.
    std::string description = upperCase(descriptions.at(set.foods[code - 1].source));
    bool alcoholic = description.find("ALCOHOLIC") != std::string::npos &&
                     description.find("NON-ALCOHOLIC") == std::string::npos;
    EXPECT_EQ(isAlcoholCode(static_cast<float>(code)), alcoholic) << code << " " << description;
  }
}

TEST(UsdaImport, TheWholeOfSr26) {
  if (!haveSr26()) GTEST_SKIP() << "no USDA SR26 tables at " << kSr26;
  std::vector<SourceFood> sr26 = readUsdaTables(kSr26);
  ASSERT_EQ(sr26.size(), 8463u);
  std::map<std::string, std::string> descriptions;
  for (const SourceFood& f : sr26) descriptions[f.id] = f.description;
  // Both limits lie above 4000, so disk 3 is used, and below 8463, so some foods are left out.
  for (int count : {7000, 8000}) {
    SCOPED_TRACE(count);
    // A new machine for each limit, since an import without replacing is refused once foods are
    // stored.
    testing::TestMachine t;
    FoodSet set = chooseUsdaFoods(sr26, count);
    // No source food may disappear without being listed. A placeholder would make the sum too
    // large, so this also shows that the beverages fill all alcohol codes.
    EXPECT_EQ(set.foods.size() + set.leftOut.size(), sr26.size());
    FilingSummary filed = fileFoodSet(t.workspace, set, false);
    EXPECT_EQ(filed.onDisk2, 4000);
    EXPECT_EQ(filed.onDisk3, count - 4000);
    expectFullImport(t, count, set, descriptions);
  }
}

// A word of a name is whole when the description holds it (its words
// split at blanks, commas, semicolons and brackets), or it is an
// abbreviation of the table or a word of a phrase the names write shorter,
// or it is made of such words joined by "/" ("&/OR"). Any other word is a
// word cut in the middle. The names of the shipped set holding one:
std::vector<std::string> namesWithCutWords(const FoodSet& set) {
  std::set<std::string> vocabulary;
  for (const auto& [word, abbreviation] : nameAbbreviations()) vocabulary.insert(abbreviation);
  for (const auto& [phrase, form] : namePhrases()) {
    std::istringstream words(form);
    for (std::string w; words >> w;) vocabulary.insert(w);
  }
  auto split = [](const std::string& text, const std::string& separators) {
    std::vector<std::string> out{""};
    for (char c : text) {
      if (separators.find(c) != std::string::npos) {
        if (!out.back().empty()) out.push_back("");
      } else {
        out.back() += c;
      }
    }
    if (out.back().empty()) out.pop_back();
    return out;
  };
  std::vector<std::string> cut;
  for (const SetFood& f : set.foods) {
    if (f.category == 0) continue;
    std::set<std::string> whole = vocabulary;
    for (const std::string& w : split(upperCase(f.description), " ,;()")) whole.insert(w);
    for (const std::string& w : split(upperCase(f.description), " ,;()/")) whole.insert(w);
    for (const std::string& word : split(f.name, " ")) {
      std::vector<std::string> pieces = split(word, "/");
      bool ok = whole.count(word) || (!pieces.empty() && std::all_of(pieces.begin(), pieces.end(),
                                                                     [&](const std::string& p) {
                                                                       return whole.count(p) > 0;
                                                                     }));
      // A number that tells apart two foods of the same description.
      ok = ok || std::all_of(word.begin(), word.end(), ::isdigit);
      if (!ok) {
        cut.push_back(f.name + " (" + word + ")");
        break;
      }
    }
  }
  return cut;
}

// Names whose last word only joins or negates the word that should follow
// (joiningWord: "&", "W/", "AND", "OF", "NOT", "NO" ...).
std::vector<std::string> namesEndingInAJoiningWord(const FoodSet& set) {
  std::vector<std::string> out;
  for (const SetFood& f : set.foods) {
    size_t blank = f.name.rfind(' ');
    if (f.category != 0 && joiningWord(f.name.substr(blank == std::string::npos ? 0 : blank + 1))) {
      out.push_back(f.name);
    }
  }
  return out;
}

TEST(UsdaImport, TheShippedNamesAndServings) {
  if (!haveSr26()) GTEST_SKIP() << "no USDA SR26 tables at " << kSr26;
  std::vector<SourceFood> sr26 = readUsdaTables(kSr26);
  std::map<std::string, const SourceFood*> source;
  for (const SourceFood& f : sr26) source[f.id] = &f;
  FoodSet set = chooseUsdaFoods(sr26, kDefaultMaxFoods);
  std::set<std::pair<int, std::string>> names;
  for (const SetFood& f : set.foods) {
    if (f.category == 0) continue;
    const SourceFood& s = *source.at(f.source);
    SCOPED_TRACE(s.description);
    EXPECT_LE(f.name.size(), 30u);
    EXPECT_TRUE(names.insert({f.category, f.name}).second) << "two foods named " << f.name;
    // No number at the end that the description does not hold.
    size_t blank = f.name.rfind(' ');
    std::string last = blank == std::string::npos ? "" : f.name.substr(blank + 1);
    if (!last.empty() && std::all_of(last.begin(), last.end(), ::isdigit)) {
      EXPECT_NE(upperCase(s.description).find(last), std::string::npos) << f.name;
    }
    // A household measure of the source gives the serving; 100 G only without one.
    EXPECT_LE(f.servingSize.size(), 12u);
    EXPECT_EQ(f.servingSize == "100 G", s.measures.empty()) << f.servingSize;
  }
  EXPECT_EQ(namesWithCutWords(set), std::vector<std::string>{});
  EXPECT_EQ(namesEndingInAJoiningWord(set), std::vector<std::string>{});
  // Well-known foods: the name and the serving they are recorded by.
  const std::array<std::array<std::string, 3>, 14> known = {{
      {"01123", "EGG WHOLE RAW FRESH", "1 LARGE"},
      {"01129", "EGG WHOLE COOKED HARD-BOILED", "1 LARGE"},
      {"09040", "BANANAS RAW", "1 MEDIUM"},
      {"09003", "APPLES RAW WITH SKIN", "1 MEDIUM"},
      {"11124", "CARROTS RAW", "1 MEDIUM"},
      {"14209", "COFFEE BREWED FROM GROUNDS", "1 CUP"},
      {"14003", "BEER REGULAR", "12 FL OZ"},
      {"14106", "WINE TABLE WHITE", "5 FL OZ"},
      {"19296", "HONEY", "1 TBSP"},
      {"01009", "CHEESE CHEDDAR", "1 OZ"},
      {"12061", "ALMONDS", "1 OZ"},
      {"04053", "OIL OLIVE SALAD OR COOKING", "1 TBSP"},
      {"05062", "CHICKEN BREAST MEAT ONLY RAW", "1 PIECE"},
      {"01077", "MILK WHOLE W/ ADDED VITAMIN D", "1 CUP"},
  }};
  for (const auto& [id, name, serving] : known) {
    auto at = std::find_if(set.foods.begin(), set.foods.end(),
                           [&id = id](const SetFood& f) { return f.source == id; });
    ASSERT_NE(at, set.foods.end()) << id;
    EXPECT_EQ(at->name, name) << id;
    EXPECT_EQ(at->servingSize, serving) << id;
  }
  // The alcohol codes hold the ranked beverages, most commonly drunk first.
  std::vector<std::string> drinks;
  for (int code = 1; code <= kDefaultMaxFoods; ++code) {
    if (isAlcoholCode(static_cast<float>(code))) drinks.push_back(set.foods[code - 1].source);
  }
  EXPECT_EQ(drinks, (std::vector<std::string>{
                        "14003", "14006", "14096", "14106", "14084", "14037", "14051", "14050",
                        "14049", "14052", "14550", "14551", "14532", "14533", "14160", "14602",
                        "14097", "14134", "14113", "14099", "14132", "14057", "14536", "14414",
                        "14534", "14415", "14034", "14010", "14017", "14531", "14019"}));
}

// A day of two medium carrots and a serving of a fortified cereal, against
// each standard's woman of 30: vitamin A and folate in the form the standard
// gives, worked out by hand from the USDA columns.
TEST(UsdaImport, ACarrotAndFortifiedCerealDayAgainstEveryStandard) {
  if (!haveSr26()) GTEST_SKIP() << "no USDA SR26 tables at " << kSr26;
  FoodSet shipped = readFoodFile(fs::path(TOV2_DATA_DIR) / kUsdaFoodFile);
  auto food = [&](int category, const std::string& name) {
    for (const SetFood& f : shipped.foods) {
      if (f.category == category && f.name == name) return f.record();
    }
    ADD_FAILURE() << name;
    return FoodRecord{};
  };
  const FoodRecord carrot = food(27, "CARROTS RAW");       // 1 MEDIUM, 61 g
  const FoodRecord cereal = food(5, "WHOLE GRAIN TOTAL");  // 0.75 CUP, 30 g
  std::array<float, 32> day{};
  for (size_t k = 0; k < day.size(); ++k) day[k] = 2 * carrot.values[k] + cereal.values[k];
  // Carrots per 100 g: 16706 IU, 835 ug RAE, no retinol (so 1670 ug RE),
  // folate 19 ug all food folate. The cereal: 1667 IU, 498 ug RAE all
  // retinol (498 ug RE), total folate 1333 ug of which 1314 folic acid,
  // 2253 ug DFE.
  constexpr int kIu = 15, kFolate = 22, kRae = 24, kRe = 25, kDfe = 26;
  EXPECT_NEAR(day[kIu], 2 * 16706 * 0.61f + 1667 * 0.3f, 0.1f);
  EXPECT_NEAR(day[kRae], 2 * 835 * 0.61f + 498 * 0.3f, 0.01f);     // 1168.1
  EXPECT_NEAR(day[kRe], 2 * 1670 * 0.61f + 498 * 0.3f, 0.01f);     // 2186.8
  EXPECT_NEAR(day[kFolate], 2 * 19 * 0.61f + 1333 * 0.3f, 0.01f);  // 423.08
  EXPECT_NEAR(day[kDfe], 2 * 19 * 0.61f + 2253 * 0.3f, 0.01f);     // 699.08

  testing::TestMachine t;
  writeStandardTables(t.drives, fs::path(TOV2_DATA_DIR) / "standards");
  struct Case {
    int standard;
    int vitaminA, folate;           // the slots the standard gives
    float aPercent, folatePercent;  // by hand
  };
  const Case cases[] = {
      {1, kIu, kFolate, 20881.4f / 5000 * 100, 423.08f / 400 * 100},
      {2, kRe, kFolate, 2186.8f / 800 * 100, 423.08f / 180 * 100},
      {3, kRe, kDfe, 2186.8f / 500 * 100, 699.08f / 400 * 100},
      {4, kRe, kFolate, 2186.8f / 800 * 100, 423.08f / 185 * 100},
      {5, kRae, kDfe, 1168.1f / 700 * 100, 699.08f / 400 * 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    SubgroupValues woman;
    if (c.standard == 1) {
      woman = readSubgroup(t.drives, 1, kLowProteinRecord);
    } else {
      StandardHeader h = readStandardHeader(t.drives, c.standard);
      for (int k = h.counts[2]; k >= 1; --k) {
        SubgroupValues s = readSubgroup(t.drives, c.standard, subgroupRecord(h, 3, k));
        if (s.first >= 30) woman = s;
      }
    }
    for (int slot : {kIu, kRae, kRe, kFolate, kDfe}) {
      EXPECT_EQ(woman.values[slot] > 0, slot == c.vitaminA || slot == c.folate) << slot;
    }
    EXPECT_NEAR(day[c.vitaminA] / woman.values[c.vitaminA] * 100, c.aPercent, 0.1f);
    EXPECT_NEAR(day[c.folate] / woman.values[c.folate] * 100, c.folatePercent, 0.1f);
  }
}

TEST(UsdaFoodFile, TheCommittedFileIsWhatTheImporterMakesNow) {
  if (!haveSr26()) GTEST_SKIP() << "no USDA SR26 tables at " << kSr26;
  // Binary mode keeps the line ends as they are, so the comparison is byte for byte.
  std::ifstream in(fs::path(TOV2_DATA_DIR) / kUsdaFoodFile, std::ios::binary);
  std::ostringstream committed;
  committed << in.rdbuf();
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts in full on a failure.
  EXPECT_TRUE(committed.str() == usdaFoodFileText(kSr26, kDefaultMaxFoods))
      << "data/" << kUsdaFoodFile << " is out of date: run make food-file";
}

// The name review lists (tools/name_review.py): each judged food is shipped
// under the name judged, so a change of the rules that renames a reviewed
// food shows here until its judgement is made again; each judgement is one
// of the three, with a reason where the name is not good.
TEST(UsdaFoodFile, TheNameReviewsJudgeTheShippedNames) {
  FoodSet shipped = readFoodFile(fs::path(TOV2_DATA_DIR) / kUsdaFoodFile);
  std::set<std::pair<std::string, std::string>> named;  // description, name
  for (const SetFood& f : shipped.foods) named.insert({f.description, f.name});
  for (const char* list : {"name_review_1.txt", "name_review_2.txt", "name_review_3.txt"}) {
    SCOPED_TRACE(list);
    std::ifstream in(fs::path(IMPORT_FIXTURES) / list);
    ASSERT_TRUE(in) << list;
    std::map<std::string, int> judged;
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> fields;
      std::istringstream row(line);
      for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
      fields.resize(4);
      const std::string& judgement = fields[0];
      SCOPED_TRACE(fields[2]);
      EXPECT_TRUE(judgement == "good" || judgement == "odd" || judgement == "misleading")
          << judgement;
      EXPECT_EQ(judgement == "good", fields[3].empty()) << "a reason for each name not good";
      EXPECT_TRUE(named.count({fields[2], fields[1]})) << fields[1] << " is not shipped so";
      ++judged[judgement];
    }
    EXPECT_EQ(judged["good"] + judged["odd"] + judged["misleading"], 300);
  }
}

TEST(UsdaFoodFile, ASetReadsBackAsWritten) {
  FoodSet set = fixtureSet();
  FoodSet back = parseFoodSet(foodSetText(set, "fixture"), "fixture");
  EXPECT_EQ(back.spareNames, set.spareNames);
  ASSERT_EQ(back.foods.size(), set.foods.size());
  for (size_t k = 0; k < set.foods.size(); ++k) {
    SCOPED_TRACE(set.foods[k].name);
    EXPECT_EQ(back.foods[k].record(), set.foods[k].record());
    EXPECT_EQ(back.foods[k].category, set.foods[k].category);
    EXPECT_EQ(back.foods[k].description, set.foods[k].description);
    // Ensures that the descriptions compared above are real texts: two empty ones would be equal
    // even if the field had been lost in writing.
    EXPECT_TRUE(set.foods[k].name == kAlcoholPlaceholder || !set.foods[k].description.empty());
  }
  // A line of an older file, which ends before the description, still reads.
  FoodSet old = parseFoodSet(
      "food 10|CHEESE BRICK|1 OZ|28.35|371 23 30 - - - 94 2.8 0 674 451 0.4 136 560 2.6 1080 0.014"
      " 0.351 0.118 0 0.065 1.26 20 0.288 - - - - - - -\n",
      "old");
  ASSERT_EQ(old.foods.size(), 1u);
  // The missing last field reads as an empty description and is no format error, while the fields
  // before it keep their places.
  EXPECT_EQ(old.foods[0].description, "");
  EXPECT_FLOAT_EQ(old.foods[0].grams, 28.35f);
}

TEST(UsdaFoodFile, TheDetailsOfASetGoByFoodCode) {
  FoodSet set = fixtureSet();
  // The key is the food code, which is the position in the set plus 1. Placeholders have entries
  // too, so the codes stay in step with the positions.
  FoodDetails details = foodSetDetails(set);
  for (size_t k = 0; k < set.foods.size(); ++k) {
    SCOPED_TRACE(set.foods[k].name);
    // Asked before the operator[] below, which would add an empty entry for a missing code and
    // hide the gap.
    ASSERT_TRUE(details.count(static_cast<int>(k) + 1));
    EXPECT_EQ(details[static_cast<int>(k) + 1].description, set.foods[k].description);
    EXPECT_FLOAT_EQ(details[static_cast<int>(k) + 1].grams, set.foods[k].grams);
  }
}

}  // namespace
}  // namespace tov2
