/*
 * Reads a diet record from text into client data, foods and left-out nutrients, and writes an
 * analysis block back as such a text. Reading goes through the lines once: food and leave-out
 * lines are checked on the spot, while client lines are gathered and checked after the last one,
 * because some depend on others and may come in any order. Faults are collected instead of ending
 * the reading, then sorted by line. The file names of records are checked and looked up here too.
 */
#include "analysis/diet_record.h"

#include <map>
#include <sstream>

#include "formats/food_amount.h"
#include "formats/key_value.h"
#include "formats/numbers.h"
#include "handover/codes.h"
#include "rda/standards.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

std::string lowerCase(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The keys missing from the needed list are date, which falls back to today, pregnancy, which
// falls back to none, and protein, whose need depends on the standard.
const std::vector<std::string> kClientKeys = {"client",   "date",      "data-for", "age",
                                              "sex",      "pregnancy", "height",   "weight",
                                              "activity", "standard",  "protein"};
// The client keys a file must give when it gives any of them.
const std::vector<std::string> kNeededKeys = {"client", "data-for", "age",      "sex",
                                              "height", "weight",   "activity", "standard"};

// The line number is kept because the value is checked only after all lines are read, and a fault
// must still name its line.
struct Value {
  std::string text;
  int line = 0;
};

}  // namespace

std::string DietRecordError::text() const {
  return line > 0 ? "LINE " + std::to_string(line) + ": " + reason : reason;
}

bool isDietRecordName(const std::string& name) {
  // The limit of 30 includes any ending. Blanks and slashes fail the loop below, so an accepted
  // name is one plain file name.
  if (name.empty() || name.size() > 30 || name[0] == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string dietRecordNamed(const DietRecords& diets, const std::string& name) {
  // The name as given wins over the one with the ending. A name of 26 characters or more is found
  // only as given, since ".diet" would take it past 30.
  for (const std::string& candidate : {name, name + ".diet"}) {
    if (isDietRecordName(candidate) && diets.exists(candidate)) return candidate;
  }
  return "";
}

// Foods from good lines are kept even when other lines fail, so a caller has to look at `errors`
// before using the record.
DietRecordReading readDietRecord(const std::string& text, const DietRecordContext& context) {
  DietRecordReading out;
  auto error = [&](int line, std::string reason) {
    out.errors.push_back({line, std::move(reason)});
  };
  std::map<std::string, Value> client;
  for (const KeyValueLine& line : keyValueLines(text, Comments::kLineEnds)) {
    const int number = line.number;
    if (!line.isPair) {
      error(number, "NOT A \"KEY = VALUE\" LINE");
      continue;
    }
    std::string key = lowerCase(line.key);
    const std::string& value = line.value;
    if (key == "food") {
      std::vector<std::string> w = words(value);
      // An amount and its unit as two words ("150 g", "150 kg") are one amount.
      if (w.size() >= 3 && isAmountUnit(w[2])) {
        w[1] += " " + w[2];
        w.erase(w.begin() + 2);
      }
      if (w.size() < 2 || w.size() > 3) {
        error(number, "A FOOD IS A CODE, SERVINGS (OR GRAMS: 150 G) AND AN OPTIONAL MEAL CODE");
        continue;
      }
      // The code is checked first because grams become servings through that food's serving
      // weight. With a refused code or no lookup, the weight passed is 0.
      Checked<float> code = checkFoodCode(w[0]);
      Checked<FoodAmount> amount = checkAmount(
          w[1], code.ok() && context.servingGrams ? context.servingGrams(code.value) : 0.0f);
      // Puts the servings and the reason into the same form as the other two checks.
      Checked<float> servings{amount.value.servings, amount.error};
      Checked<std::string> meal = checkMealCode(w.size() == 3 ? w[2] : "");
      // All three parts are reported, so one line can give up to three errors.
      for (const std::string* why : {&code.error, &servings.error, &meal.error}) {
        if (!why->empty()) error(number, *why);
      }
      if (!code.ok() || !servings.ok() || !meal.ok()) continue;
      // The food is looked up only once its code has passed the check.
      if (std::string problem = context.foodProblem ? context.foodProblem(code.value) : "";
          !problem.empty()) {
        error(number, problem);
        continue;
      }
      // Tested before adding, so each further food line gets its own error. The 40 in the message
      // is written out and has to change together with kMaxFoods.
      if (out.record.foods.size() == AnalysisBlock::kMaxFoods) {
        error(number, "MORE THAN 40 FOODS");
        continue;
      }
      out.record.foods.push_back({code.value, servings.value, meal.value});
    } else if (key == "leave-out") {
      // Only an accepted list is stored, so a second line after a refused one is checked as if it
      // were the first.
      if (out.record.leaveOut) {
        error(number, "LEAVE-OUT GIVEN TWICE");
        continue;
      }
      Checked<std::vector<int16_t>> numbers = checkLeaveOut(value, context.nutrientCount);
      if (!numbers.ok()) {
        error(number, numbers.error);
        continue;
      }
      out.record.leaveOut = numbers.value;
    } else if (std::find(kClientKeys.begin(), kClientKeys.end(), key) != kClientKeys.end()) {
      // The first value stands and the repeated one is reported.
      if (client.count(key)) {
        error(number, upperCase(key) + " GIVEN TWICE");
        continue;
      }
      client[key] = {value, number};
    } else {
      error(number, "UNKNOWN KEY \"" + upperCase(key) + "\"");
    }
  }

  // A record without any client key is allowed: its client stays unset and no missing keys are
  // reported.
  if (!client.empty()) {
    ClientData c;
    bool complete = true;
    for (const std::string& key : kNeededKeys) {
      if (!client.count(key)) {
        error(0, "THE CLIENT DATA HAVE NO " + upperCase(key));
        complete = false;
      }
    }
    // Each given value is checked, whether or not the client data are complete.
    auto check = [&](const std::string& key, auto checker, auto& into) {
      // An absent key leaves the field at its default without a message; the loop above has
      // already reported the needed ones.
      auto it = client.find(key);
      if (it == client.end()) return;
      auto checked = checker(it->second.text);
      if (checked.ok()) {
        into = checked.value;
      } else {
        error(it->second.line, checked.error);
        complete = false;
      }
    };
    check("client", checkName, c.name);
    // Set before the check, so today's date remains when the record gives none.
    c.date = context.today;
    check("date", checkDate, c.date);
    check("data-for", checkDataFor, c.dataFor);
    check("age", checkAge, c.age);
    check("sex", checkSex, c.sex);
    // The checker reads c.sex when it runs, so sex must be checked before pregnancy.
    check(
        "pregnancy", [&](const std::string& t) { return checkPregnancy(t, c.sex); }, c.pregnancy);
    check("height", checkHeight, c.height);
    check("weight", checkWeight, c.weight);
    check("activity", checkActivity, c.activity);
    check(
        "standard", [&](const std::string& t) { return checkStandard(t, context.standards); },
        c.standard);
    if (c.standard == 0) {
      // No standard taken: whether protein belongs to it cannot be told.
    } else if (client.count("protein") && c.standard != kUsRdaStandard) {
      error(client["protein"].line, "PROTEIN QUALITY BELONGS TO THE U.S.RDA ONLY");
      complete = false;
    } else if (c.standard == kUsRdaStandard && !client.count("protein")) {
      error(0, "THE U.S.RDA NEEDS PROTEIN = LOW OR HIGH");
      complete = false;
    } else {
      // Reached with a protein value for the U.S.RDA, or with another standard and no protein,
      // where check finds no key and does nothing.
      check("protein", checkProtein, c.proteinSet);
    }
    // One missing or refused item withholds the whole client, never a part of it.
    if (complete) out.record.client = c;
  }
  std::stable_sort(out.errors.begin(), out.errors.end(),
                   [](const DietRecordError& a, const DietRecordError& b) {
                     return (a.line == 0 ? 1 << 30 : a.line) < (b.line == 0 ? 1 << 30 : b.line);
                   });
  return out;
}

std::string dietRecordText(const AnalysisBlock& b) {
  std::ostringstream out;
  out << "# TOV2 diet record\n";
  ClientData c = clientDataOf(b);
  static const char* kDataFor[] = {"day", "meal", "recipe"};
  static const char* kPregnancy[] = {"none", "pregnant", "lactating"};
  out << "client = " << c.name << "\n";
  out << "date = " << c.date << "\n";
  // A number outside 1 to 3 is written as "day", which keeps the index within the table.
  out << "data-for = " << kDataFor[(c.dataFor >= 1 && c.dataFor <= 3 ? c.dataFor : 1) - 1] << "\n";
  out << "age = " << numberText(c.age) << "\n";
  out << "sex = " << (c.sex == kMale ? "male" : "female") << "\n";
  out << "pregnancy = " << kPregnancy[c.pregnancy >= 0 && c.pregnancy <= 2 ? c.pregnancy : 0]
      << "\n";
  out << "height = " << numberText(c.height.amount) << (c.height.metric ? " cm" : " in") << "\n";
  out << "weight = " << numberText(c.weight.amount) << (c.weight.metric ? " kg" : " lb") << "\n";
  out << "activity = " << c.activity << "\n";
  out << "standard = " << c.standard << "\n";
  // Written for this standard only, as readDietRecord demands protein with it and refuses it with
  // any other.
  if (c.standard == kUsRdaStandard)
    out << "protein = " << (c.proteinSet == kHighProtein ? "high" : "low") << "\n";
  std::string leftOut;
  for (int n = 1; n <= b.nutrientCount; ++n) {
    // A flag of 1 marks a nutrient left out; when there are none, the line is omitted.
    if (b.analysisNutrientFlags(n) == 1)
      leftOut += (leftOut.empty() ? "" : " ") + std::to_string(n);
  }
  if (!leftOut.empty()) out << "leave-out = " << leftOut << "\n";
  for (int i = 1; i <= static_cast<int>(b.foodCount); ++i) {
    // The amount goes out as servings, even if it was first given in grams.
    out << "food = " << numberText(b.foodArray(i, 1)) << " " << numberText(b.foodArray(i, 2));
    if (!b.mealCodes(i).empty()) out << " " << b.mealCodes(i);
    out << "\n";
  }
  return out.str();
}

}  // namespace tov2::analysis
