/*
 * Joins three caret-separated tables on the food id in their first column. ABBREV.txt decides
 * which foods exist and supplies their nutrients, so it has to be read first; rows of FOOD_DES.txt
 * and WEIGHT.txt for other ids are skipped. A nutrient of -1 means unknown, which keeps it apart
 * from a true zero. A missing file, a short row or a malformed number throws, so the caller gets
 * the whole list or none.
 */
#include "importers/usda_source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <stdexcept>

#include "terminal/text.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// "~01001~^^5" gives 01001, an empty field and 5. Empty fields are kept because callers go by
// position; a caret splits even between tildes.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t end = line.find('^', start);
    std::string f = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (f.size() >= 2 && f.front() == '~' && f.back() == '~') f = f.substr(1, f.size() - 2);
    out.push_back(f);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Rows reach the callback with at least minColumns fields, so it may index below that without
// checking. Longer rows pass too.
template <typename Row>
void eachLine(const fs::path& file, size_t minColumns, Row row) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank lines count as well, so the number in an error matches the file.
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> f = fields(line);
    if (f.size() < minColumns) {
      throw std::runtime_error(file.filename().string() + " line " + std::to_string(n) +
                               ": not the columns of the table");
    }
    row(f);
  }
}

float value(const std::string& field) {
  if (field.empty()) return -1.0f;
  float v = 0.0f;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  // The number must fill the field: "1.5g" throws instead of reading as 1.5.
  if (ec != std::errc() || end != field.data() + field.size()) {
    throw std::runtime_error("not a number: " + field);
  }
  return v;
}

// The amount of a measure as a person writes it: "1", "0.5", "2.25".
std::string amountText(float amount) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, amount);
  (void)ec;
  // to_chars writes no terminating null, so the end pointer sets the length.
  return std::string(buf, end);
}

}  // namespace

float retinolEquivalents(float rae, float retinol, float alphaCarotene, float betaCarotene,
                         float cryptoxanthin) {
  // RAE counts carotenes at half their RE weight, so doubling it counts retinol twice and one
  // share comes off. With retinol 100 and beta-carotene 600, RAE is 150 and RE is 200, as the
  // formula below also gives. The floor at zero absorbs rounding in the inputs.
  if (rae >= 0.0f && retinol >= 0.0f) return std::max(0.0f, 2.0f * rae - retinol);
  if (retinol >= 0.0f && betaCarotene >= 0.0f) {
    return retinol + betaCarotene / 6.0f +
           (std::max(alphaCarotene, 0.0f) + std::max(cryptoxanthin, 0.0f)) / 12.0f;
  }
  return -1.0f;
}

float folateEquivalents(float dfe, float foodFolate, float folicAcid) {
  if (dfe >= 0.0f) return dfe;
  // Food folate 10 and folic acid 20 give 10 + 34 = 44.
  if (foodFolate >= 0.0f && folicAcid >= 0.0f) return foodFolate + 1.7f * folicAcid;
  return -1.0f;
}

std::string usdaCommonNames(const std::string& column) {
  std::string out;
  size_t start = 0;
  while (start <= column.size()) {
    size_t end = std::min(column.find(',', start), column.size());
    std::string entry = column.substr(start, end - start);
    start = end + 1;
    entry.erase(0, entry.find_first_not_of(' '));
    // For an entry of spaces only, the line above has erased everything; here npos + 1 wraps to 0,
    // which is harmless.
    entry.erase(entry.find_last_not_of(' ') + 1);
    const std::string upper = upperCase(entry);
    // "pop, USDA item, soda" becomes "pop, soda"; the test ignores case, the output keeps it.
    if (entry.empty() || entry.find_first_of("#|") != std::string::npos ||
        upper.find("USDA") != std::string::npos || upper.find("INCLUDE") != std::string::npos) {
      continue;
    }
    out += (out.empty() ? "" : ", ") + entry;
  }
  return out;
}

std::vector<SourceFood> readUsdaTables(const fs::path& folder) {
  std::map<std::string, SourceFood> foods;
  eachLine(folder / "ABBREV.txt", kAbbrevColumns, [&](const std::vector<std::string>& f) {
    SourceFood food;
    food.id = f[0];
    food.shortName = upperCase(f[1]);
    for (int k = 0; k < kSeedNutrients; ++k) {
      food.per100g[k] = kAbbrevColumn[k] < 0 ? -1.0f : value(f[kAbbrevColumn[k]]);
    }
    food.per100g[kReSlot] = retinolEquivalents(
        value(f[kAbbrevRae]), value(f[kAbbrevRetinol]), value(f[kAbbrevAlphaCarotene]),
        value(f[kAbbrevBetaCarotene]), value(f[kAbbrevCryptoxanthin]));
    food.per100g[kDfeSlot] = folateEquivalents(
        value(f[kAbbrevFolateDfe]), value(f[kAbbrevFoodFolate]), value(f[kAbbrevFolicAcid]));
    foods[food.id] = std::move(food);
  });
  eachLine(folder / "FOOD_DES.txt", 6, [&](const std::vector<std::string>& f) {
    auto at = foods.find(f[0]);
    if (at == foods.end()) return;
    at->second.group = f[1];
    at->second.description = f[2];
    at->second.commonName = f[4];
    // Only six columns are guaranteed, hence the size check before the seventh.
    at->second.surveyed = f.size() > 6 && f[6] == "Y";
    at->second.branded = !f[5].empty();
  });
  // Measures in the order of their sequence numbers.
  std::map<std::string, std::map<int, HouseholdMeasure>> measures;
  eachLine(folder / "WEIGHT.txt", 5, [&](const std::vector<std::string>& f) {
    if (!foods.count(f[0])) return;
    HouseholdMeasure m;
    m.text = upperCase(amountText(value(f[2])) + " " + f[3]);
    m.grams = value(f[4]);
    // Integer keys put 10 after 2; a repeated number replaces the earlier measure.
    measures[f[0]][static_cast<int>(value(f[1]))] = m;
  });
  std::vector<SourceFood> out;
  out.reserve(foods.size());
  for (auto& [id, food] : foods) {
    // The group is still empty if no description row matched, or if that row left it blank.
    if (food.group.empty()) {
      throw std::runtime_error("FOOD_DES.txt has no food " + id + " of ABBREV.txt");
    }
    for (auto& [seq, m] : measures[id]) food.measures.push_back(m);
    out.push_back(std::move(food));
  }
  return out;
}

}  // namespace tov2
