#include "formats/food_details.h"

#include <algorithm>
#include <cmath>
#include <string_view>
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

namespace {

// One line's details (without its line end); false for a line that is no
// food's details.
bool parseLine(std::string_view line, int& code, FoodDetail& d) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line[0] == '#') return false;
  const size_t bar1 = line.find('|');
  const size_t bar2 = bar1 == std::string_view::npos ? bar1 : line.find('|', bar1 + 1);
  if (bar2 == std::string_view::npos) return false;
  float number = 0;
  if (!numberOnly(std::string(line.substr(0, bar1)), number) || number < 1.0f || number > 8000.0f ||
      number != std::floor(number)) {
    return false;
  }
  const std::string grams(line.substr(bar1 + 1, bar2 - bar1 - 1));
  if (grams != "-" &&
      (!numberOnly(grams, d.grams) || d.grams <= 0.0f || d.grams > kMaxServingGrams)) {
    return false;
  }
  // The longer form ends in its count of measures and its survey mark;
  // any other text after the second bar is the description, bars and all.
  std::vector<std::string> rest;
  for (size_t at = bar2 + 1;;) {
    const size_t bar = line.find('|', at);
    rest.emplace_back(line.substr(at, bar == std::string_view::npos ? bar : bar - at));
    if (bar == std::string_view::npos) break;
    at = bar + 1;
  }
  float measures = 0;
  if (rest.size() == 5 && numberOnly(rest[3], measures) && measures >= 0.0f && measures < 1000.0f &&
      measures == std::floor(measures) && (rest[4].empty() || rest[4] == "Y")) {
    d.description = rest[0];
    d.commonNames = rest[1];
    d.source = rest[2];
    d.measures = static_cast<int>(measures);
    d.surveyed = rest[4] == "Y";
  } else {
    d.description = std::string(line.substr(bar2 + 1));
  }
  code = static_cast<int>(number);
  return true;
}

// Calls `each` with every line of the text and where it starts.
template <class Each>
void forEachLine(std::string_view text, Each each) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    each(text.substr(at, end - at), at);
    at = end + 1;
  }
}

}  // namespace

FoodDetails parseFoodDetails(const std::string& text) {
  FoodDetails details;
  forEachLine(text, [&](std::string_view line, size_t) {
    int code = 0;
    FoodDetail d;
    if (parseLine(line, code, d)) details[code] = std::move(d);
  });
  return details;
}

FoodDetailsLookup::FoodDetailsLookup(std::string text) : text_(std::move(text)) {
  // Each line under the code its plain digits before the first bar give;
  // any other line is read whole for its code (the rare hand-written form).
  forEachLine(text_, [&](std::string_view line, size_t at) {
    size_t digits = 0;
    int code = 0;
    while (digits < line.size() && digits < 5 && line[digits] >= '0' && line[digits] <= '9') {
      code = code * 10 + (line[digits] - '0');
      ++digits;
    }
    if (digits == 0 || digits == line.size() || line[digits] != '|') {
      FoodDetail d;
      if (!parseLine(line, code, d)) return;
    }
    lines_.emplace_back(code, at);
  });
  // A file as written is in the order of its codes already.
  if (!std::is_sorted(lines_.begin(), lines_.end())) std::sort(lines_.begin(), lines_.end());
}

std::optional<FoodDetail> FoodDetailsLookup::find(int code) const {
  auto [from, to] =
      std::equal_range(lines_.begin(), lines_.end(), std::make_pair(code, size_t{0}),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
  // The last of its lines that holds details, as in parseFoodDetails.
  for (auto it = to; it != from;) {
    --it;
    const size_t end = text_.find('\n', it->second);
    const std::string_view line = std::string_view(text_).substr(
        it->second, end == std::string::npos ? end : end - it->second);
    int found = 0;
    FoodDetail d;
    if (parseLine(line, found, d) && found == code) return d;
  }
  return std::nullopt;
}

std::string readFoodDetailsText(const Drives& drives) {
  try {
    return drives.readFoodDetailsFile();
  } catch (const DiskError& e) {
    throw FormatError(kFoodDetailsFile, "CANNOT BE READ - " + upperCase(e.reason()));
  }
}

FoodDetails readFoodDetails(const Drives& drives) {
  return parseFoodDetails(readFoodDetailsText(drives));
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
