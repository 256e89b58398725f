#include "formats/food_details.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "formats/format_error.h"
#include "formats/numbers.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

constexpr float kGramsPerOunce = 28.35f;

// The number that makes up all of `text`, or nothing.
bool numberOnly(const std::string& text, float& value) {
  size_t used = scanDecimal(text, value);
  return used > 0 && used == text.size() && std::isfinite(value);
}

}  // namespace

std::string foodDetailsText(const FoodDetails& details) {
  std::string out = "# TOV2 food details: code|grams of the serving|description\n";
  for (const auto& [code, d] : details) {
    std::string grams = d.grams > 0.0f ? trimmed(plainNumber(d.grams)) : "-";
    if (grams[0] == '.') grams = "0" + grams;
    out += std::to_string(code) + "|" + grams + "|" + d.description;
    if (!d.commonNames.empty() || !d.source.empty() || d.measures > 0 || d.surveyed) {
      out += "|" + d.commonNames + "|" + d.source + "|" + std::to_string(d.measures) + "|" +
             (d.surveyed ? "Y" : "");
    }
    out += "\n";
  }
  return out;
}

FoodDetails parseFoodDetails(const std::string& text) {
  FoodDetails details;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t bar1 = line.find('|');
    size_t bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
    if (bar2 == std::string::npos) continue;
    float code = 0;
    if (!numberOnly(line.substr(0, bar1), code) || code < 1.0f || code > 8000.0f ||
        code != std::floor(code)) {
      continue;
    }
    FoodDetail d;
    std::string grams = line.substr(bar1 + 1, bar2 - bar1 - 1);
    if (grams != "-" &&
        (!numberOnly(grams, d.grams) || d.grams <= 0.0f || d.grams > kMaxServingGrams)) {
      continue;
    }
    std::vector<std::string> rest;
    for (size_t at = bar2 + 1;;) {
      const size_t bar = line.find('|', at);
      rest.push_back(line.substr(at, bar == std::string::npos ? bar : bar - at));
      if (bar == std::string::npos) break;
      at = bar + 1;
    }
    // The longer form ends in its count of measures and its survey mark;
    // any other text after the second bar is the description, bars and all.
    float measures = 0;
    if (rest.size() == 5 && numberOnly(rest[3], measures) && measures >= 0.0f &&
        measures < 1000.0f && measures == std::floor(measures) &&
        (rest[4].empty() || rest[4] == "Y")) {
      d.description = rest[0];
      d.commonNames = rest[1];
      d.source = rest[2];
      d.measures = static_cast<int>(measures);
      d.surveyed = rest[4] == "Y";
    } else {
      d.description = line.substr(bar2 + 1);
    }
    details[static_cast<int>(code)] = std::move(d);
  }
  return details;
}

FoodDetails readFoodDetails(const Drives& drives) {
  try {
    return parseFoodDetails(drives.readFoodDetailsFile());
  } catch (const DiskError& e) {
    throw FormatError(kFoodDetailsFile, "CANNOT BE READ - " + upperCase(e.reason()));
  }
}

void writeFoodDetails(Drives& drives, const FoodDetails& details) {
  drives.writeFoodDetailsFile(foodDetailsText(details));
}

float servingWeightOf(const std::string& servingSize) {
  std::string t = upperCase(trimmed(servingSize));
  for (auto [unit, grams] : {std::pair<const char*, float>{"OZ", kGramsPerOunce}, {"G", 1.0f}}) {
    std::string u = unit;
    if (t.size() <= u.size() || t.compare(t.size() - u.size(), u.size(), u) != 0) continue;
    std::string amount = trimmed(t.substr(0, t.size() - u.size()));
    size_t start = amount.find_last_of(' ');
    amount = start == std::string::npos ? amount : amount.substr(start + 1);
    float value = 0;
    if (numberOnly(amount, value) && value > 0.0f && value * grams <= kMaxServingGrams) {
      return value * grams;
    }
    return 0.0f;
  }
  return 0.0f;
}

float servingGrams(const FoodDetails& details, float code) {
  auto at = details.find(static_cast<int>(code));
  return at == details.end() || static_cast<float>(at->first) != code ? 0.0f : at->second.grams;
}

}  // namespace tov2
