/*
 * Checks each typed answer about the client and the foods, and moves the client's data into and
 * out of the analysis block. A check trims the text and returns either the value to keep or the
 * reason for refusing it, the form AnalysisContext::askUntil repeats its prompt by. putClientData
 * stores height and weight in both units with a flag for the one typed, and clientDataOf uses that
 * flag to read the typed one back.
 */
#include "analysis/client_data.h"

#include <cmath>
#include <cstdio>

#include "formats/foodbase.h"
#include "formats/numbers.h"
#include "handover/codes.h"
#include "rda/standards.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

constexpr float kKilogramsPerPound = 0.45359237f;
constexpr float kCentimetresPerInch = 2.54f;

// A choice typed as its number or its word: the position (from 1) of the
// answer in `words`, 0 when it is neither.
int16_t choiceOf(const std::string& text, std::initializer_list<const char*> words) {
  std::string t = upperCase(trimmed(text));
  int16_t n = 1;
  for (const char* w : words) {
    // An empty word marks a choice that has a number only; it is skipped so that an empty answer
    // does not match it. With DAY, MEAL, RECIPE both "meal" and "2" return 2.
    if ((*w != '\0' && t == w) || t == std::to_string(n)) return n;
    ++n;
  }
  return 0;
}

// A number followed by a unit word: "65 in", "165cm".
bool numberAndUnit(const std::string& text, float& amount, std::string& unit) {
  std::string t = trimmed(text);
  // scanDecimal tells how many characters the number took: 3 of "165cm", which leaves "CM" as the
  // unit. A number alone succeeds with an empty unit, and the callers refuse that.
  size_t used = scanDecimal(t, amount);
  if (used == 0 || !std::isfinite(amount)) return false;
  unit = upperCase(trimmed(t.substr(used)));
  return true;
}

// One decimal place, so that a converted height or weight prints as a
// measure and not as a long fraction.
float tenths(float value) { return roundHalfEven(value * 10.0f) / 10.0f; }

// A text of the screens and the printouts holds no control character (a
// diet record could bring one that would move the cursor or end a line).
bool hasControlCharacter(const std::string& text) {
  for (char c : text) {
    // The cast matters where char is signed: a byte above 127 would be negative there and pass for
    // a control character.
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
  }
  return false;
}

}  // namespace

std::string dateText(const CalendarDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
  return text;
}

Checked<std::string> checkName(const std::string& text) {
  std::string t = trimmed(text);
  if (t.empty()) return refused<std::string>("A NAME IS NEEDED");
  // The length is counted after trimming, so blanks around a name cost nothing. The message spells
  // the limit out and has to change along with kNameWidth.
  if (t.size() > kNameWidth) return refused<std::string>("THE NAME MAY HAVE AT MOST 30 CHARACTERS");
  if (hasControlCharacter(t))
    return refused<std::string>("THE NAME MAY HAVE NO CONTROL CHARACTERS");
  return taken(t);
}

Checked<std::string> checkDate(const std::string& text) {
  std::string t = trimmed(text);
  if (t.empty()) return refused<std::string>("A DATE IS NEEDED");
  if (t.size() > kDateWidth) return refused<std::string>("THE DATE MAY HAVE AT MOST 20 CHARACTERS");
  if (hasControlCharacter(t))
    return refused<std::string>("THE DATE MAY HAVE NO CONTROL CHARACTERS");
  return taken(t);
}

Checked<int16_t> checkDataFor(const std::string& text) {
  int16_t n = choiceOf(text, {"DAY", "MEAL", "RECIPE"});
  if (n == 0) return refused<int16_t>("DATA ARE FOR 1 - A DAY, 2 - A MEAL OR 3 - A RECIPE");
  return taken(n);
}

Checked<float> checkAge(const std::string& text) {
  float age = 0;
  // The range test lets a fraction of a year such as 0.5 through; unlike checkFoodCode, nothing
  // here asks for a whole number. The message repeats kOldestAge in words.
  if (!wholeNumber(text, age) || age <= 0.0f || age > kOldestAge) {
    return refused<float>("THE AGE MUST BE A NUMBER OF YEARS ABOVE 0 UP TO 120");
  }
  return taken(age);
}

Checked<int16_t> checkSex(const std::string& text) {
  std::string t = upperCase(trimmed(text));
  // These numbers go into the block as the sex, and checkPregnancy compares them with kFemale, so
  // the two must agree.
  if (t == "M" || t == "MALE") return taken<int16_t>(1);
  if (t == "F" || t == "FEMALE") return taken<int16_t>(2);
  return refused<int16_t>("THE SEX IS M (MALE) OR F (FEMALE)");
}

Checked<int16_t> checkPregnancy(const std::string& text, int16_t sex) {
  std::string t = upperCase(trimmed(text));
  int16_t n = 0;
  // None is tested apart because choiceOf counts from 1 and its 0 means that nothing matched.
  if (t == "0" || t == "NONE") {
    n = 0;
  } else if (int16_t c = choiceOf(t, {"PREGNANT", "LACTATING"}); c != 0) {
    n = c;
  } else {
    return refused<int16_t>("PREGNANCY IS 0 - NONE, 1 - PREGNANT OR 2 - LACTATING");
  }
  // The sex has to be known before this question is asked; "1" is refused for a male client, while
  // "0" is taken for either sex.
  if (n != kNotPregnant && sex != kFemale)
    return refused<int16_t>("ONLY A FEMALE CLIENT CAN BE PREGNANT OR LACTATING");
  return taken(n);
}

Checked<Measure> checkHeight(const std::string& text) {
  float amount = 0;
  std::string unit;
  const char* why = "THE HEIGHT IS A NUMBER AND IN OR CM: 20 TO 100 IN, 50 TO 250 CM";
  if (!numberAndUnit(text, amount, unit)) return refused<Measure>(why);
  // The limits hold in the unit typed, and the unit cannot be left out: 75 lies within both ranges
  // and could be inches or centimetres. The amount is kept as typed; putClientData works out the
  // other unit.
  if ((unit == "IN" || unit == "INCHES") && amount >= 20.0f && amount <= 100.0f) {
    return taken(Measure{amount, false});
  }
  if ((unit == "CM" || unit == "CENTIMETRES") && amount >= 50.0f && amount <= 250.0f) {
    return taken(Measure{amount, true});
  }
  return refused<Measure>(why);
}

Checked<Measure> checkWeight(const std::string& text) {
  float amount = 0;
  std::string unit;
  const char* why = "THE WEIGHT IS A NUMBER AND LB OR KG: 2 TO 1000 LB, 1 TO 450 KG";
  if (!numberAndUnit(text, amount, unit)) return refused<Measure>(why);
  // As with the height, a bare 70 would fit both ranges, so a number without its unit is refused.
  if ((unit == "LB" || unit == "LBS" || unit == "POUNDS") && amount >= 2.0f && amount <= 1000.0f) {
    return taken(Measure{amount, false});
  }
  if ((unit == "KG" || unit == "KILOGRAMS") && amount >= 1.0f && amount <= 450.0f) {
    return taken(Measure{amount, true});
  }
  return refused<Measure>(why);
}

Checked<int16_t> checkActivity(const std::string& text) {
  // Four empty words: only the numbers 1 to 4 are answers.
  int16_t n = choiceOf(text, {"", "", "", ""});
  if (n == 0) return refused<int16_t>("THE ACTIVITY LEVEL IS 1 TO 4");
  return taken(n);
}

Checked<int16_t> checkStandard(const std::string& text,
                               const std::array<bool, kStandards>& available) {
  int16_t n = choiceOf(text, {"", "", "", "", ""});
  if (n == 0) return refused<int16_t>("THE DIETARY STANDARD IS 1 TO 5");
  // The test for 0 has to come first, as n - 1 would otherwise index far outside the array. The
  // number of empty words above must not exceed kStandards for the same reason.
  if (!available[static_cast<size_t>(n - 1)]) {
    return refused<int16_t>("NO DATA FILE FOR DIETARY STANDARD " + std::to_string(n));
  }
  return taken(n);
}

Checked<int16_t> checkProtein(const std::string& text) {
  int16_t n = choiceOf(text, {"LOW", "HIGH"});
  if (n == 0) return refused<int16_t>("PROTEIN QUALITY IS 1 - LOW OR 2 - HIGH");
  return taken(n);
}

Checked<float> checkFoodCode(const std::string& text) {
  float code = 0;
  if (!wholeNumber(text, code) || !isValidFoodCode(code)) {
    return refused<float>("A FOOD CODE IS A NUMBER FROM 1 TO 8000");
  }
  // A part after the point names no food: refused rather than dropped.
  if (code != std::floor(code)) return refused<float>("A FOOD CODE IS A WHOLE NUMBER: 1001");
  return taken(code);
}

Checked<std::string> checkMealCode(const std::string& text) {
  std::string t = upperCase(trimmed(text));
  // An empty answer is a valid one and means no meal code.
  if (t.empty() || t == "B" || t == "L" || t == "D" || t == "S") return taken(t);
  return refused<std::string>("THE MEAL CODE IS B, L, D, S OR NONE");
}

Checked<std::vector<int16_t>> checkLeaveOut(const std::string& text, int nutrientCount) {
  std::vector<int16_t> numbers;
  std::string t = text;
  for (char& c : t) {
    // Commas turn into blanks, so "3, 7 12" splits into 3, 7 and 12. Numbers stay in the order
    // typed, repeats included, and an empty text gives an empty list.
    if (c == ',') c = ' ';
  }
  size_t at = 0;
  while (at < t.size()) {
    size_t b = t.find_first_not_of(' ', at);
    if (b == std::string::npos) break;
    size_t e = t.find(' ', b);
    std::string word = t.substr(b, e == std::string::npos ? std::string::npos : e - b);
    float n = 0;
    // One bad word refuses the whole answer, so no partial list gets out. The range is tested
    // before the cast to int16_t below.
    if (!wholeNumber(word, n) || n != std::floor(n) || n < 1.0f ||
        n > static_cast<float>(nutrientCount)) {
      return refused<std::vector<int16_t>>("NUTRIENT NUMBERS ARE 1 TO " +
                                           std::to_string(nutrientCount));
    }
    numbers.push_back(static_cast<int16_t>(n));
    at = e == std::string::npos ? t.size() : e;
  }
  return taken(numbers);
}

// Call this before the energy analyzer runs, as it clears the analyzer's flag and calories at its
// end.
void putClientData(AnalysisBlock& b, const ClientData& c) {
  b.clientName = c.name;
  b.dateText = c.date;
  b.dataForType = c.dataFor;
  b.age = c.age;
  b.sex = c.sex;
  b.pregnancyState = c.pregnancy;
  // The typed unit is the source and the other is worked out from it: 165 cm gives 64.96, stored
  // as 65 in, and 65 in gives 165.1, stored as 165 cm. Both heights are whole numbers in the
  // block, so a typed 165.4 cm comes back as 165.
  if (c.height.metric) {
    b.heightCentimetres = roundToInteger(c.height.amount);
    b.heightInches = roundToInteger(c.height.amount / kCentimetresPerInch);
  } else {
    b.heightInches = roundToInteger(c.height.amount);
    b.heightCentimetres = roundToInteger(c.height.amount * kCentimetresPerInch);
  }
  b.heightUnit = c.height.metric ? kMetricUnit : 0.0f;
  // weightB holds kilograms and weightA pounds. The typed weight goes in unrounded and only the
  // converted one is cut to tenths: 70 kg gives 154.3 lb.
  if (c.weight.metric) {
    b.weightB = c.weight.amount;
    b.weightA = tenths(c.weight.amount / kKilogramsPerPound);
  } else {
    b.weightA = c.weight.amount;
    b.weightB = tenths(c.weight.amount * kKilogramsPerPound);
  }
  b.weightUnit = c.weight.metric ? kMetricUnit : 0.0f;
  b.activityLevel = c.activity;
  b.standardNumber = c.standard;
  // The protein set counts for the U.S.RDA alone; under another standard 0 is stored, and
  // clientDataOf then returns 0 whatever was chosen.
  b.reserved17[0] = c.standard == kUsRdaStandard ? c.proteinSet : 0;
  // The energy analyzer's results belong to the client they were worked out
  // for; new client data need it again.
  b.energyAnalyzerFlag = kEnergyAnalyzerNotUsed;
  b.recommendedCalories = 0.0f;
}

ClientData clientDataOf(const AnalysisBlock& b) {
  ClientData c;
  c.name = b.clientName;
  c.date = b.dateText;
  c.dataFor = b.dataForType;
  c.age = b.age;
  c.sex = b.sex;
  c.pregnancy = b.pregnancyState;
  // Taking the typed unit and not the converted one keeps rounding from adding up when the data
  // are read and stored again, as for another analysis of the same client.
  c.height = b.heightUnit == kMetricUnit ? Measure{static_cast<float>(b.heightCentimetres), true}
                                         : Measure{static_cast<float>(b.heightInches), false};
  c.weight = b.weightUnit == kMetricUnit ? Measure{b.weightB, true} : Measure{b.weightA, false};
  c.activity = b.activityLevel;
  c.standard = b.standardNumber;
  c.proteinSet = b.reserved17[0];
  return c;
}

}  // namespace tov2::analysis
