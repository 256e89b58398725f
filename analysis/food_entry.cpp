// The food list: foods by code with their servings and meal codes, the name
// search, and the start of the printouts.
#include <cstdio>

#include "analysis/analysis_front_end.h"
#include "analysis/food_amount.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "system/disk_probe.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

const std::vector<std::string> kFoodHelp = {
    "Type the code of a food (1 to 8000) and press RETURN; then its servings (any",
    "number but 0, 1.5 is one and a half, or grams: 150 G) and its meal code:",
    "B breakfast, L lunch, D dinner, S snack, or RETURN for none. The list holds",
    "up to 40 foods.",
    "When the disk in the data drive holds the food, its name and serving size",
    "are shown beside the code.",
    "",
    "N - NAME SEARCH:  find foods by category and part of their name.",
    "F - FIND:  type a few letters of any food's name and pick it from all foods.",
    "D - DELETE:  takes a line out of the list.",
    "C - CHANGE:  types a line of the list again; RETURN keeps a code, servings or",
    "    meal code (N then takes the meal code away).",
    "P - PAGE:  shows the next 16 lines of a long list.",
    "S - STORE:  stores this analysis as a diet record in the diets folder.",
    "RETURN:  the list is complete; the printouts follow.",
    "Q - QUIT:  abandons the analysis and returns to the Master Options (with",
    "    foods in the list it asks first, and offers to store them).",
};

// Sixteen lines from row 4 end on row 19, just above the food row; a longer page would run into it
// and the prompt.
constexpr int kPageLines = 16;
constexpr int kFirstRow = 4;
constexpr int kFoodRow = 20;
constexpr int kPromptRow = 21;
constexpr int kCommandRow = 24;

}  // namespace

// Loops until RETURN is given with foods in the list (kReports) or N asks for the name search
// (kFoodFind). The other branches come back to the top, where the list is drawn again from the
// block and foodTexts_, so they need only change those and page_.
AnalysisFrontEnd::Next AnalysisFrontEnd::foodEntry() {
  AnalysisBlock& b = block();
  int count = static_cast<int>(b.foodCount);
  // The names are kept in foodTexts_, numbered from 1 like the lines of foodArray, because
  // foodText probes the drive and may read a record; drawing the list uses these copies. Whatever
  // moves or clears a line must do the same to its text.
  for (int i = 1; i <= count; ++i) foodTexts_[static_cast<size_t>(i)] = foodText(b.foodArray(i, 1));
  // Opens on the page of the last food: 16 foods give page 0, 17 give page 1.
  page_ = count > 0 ? (count - 1) / kPageLines : 0;
  startPage("< FOOD LIST >  " + b.clientName, kFoodHelp);
  onFoodList_ = true;  // from here Q asks first while the list holds foods
  show(3, "NO.  CODE  SERVINGS  MEAL FOOD                           SERVING SIZE   GRAMS");
  show(kCommandRow, "N NAME SEARCH  F FIND  D DELETE  C CHANGE  P PAGE  S STORE  Q QUIT  < H >");
  foodIndex();  // built while the list is read, so that F answers at once
  for (;;) {
    drawFoodList();
    std::string typed = ask(kPromptRow, "FOOD CODE, OR RETURN WHEN THE LIST IS COMPLETE ->");
    std::string word = upperCase(typed);
    // Read again after each answer, since adding and deleting change the count in the block.
    count = static_cast<int>(b.foodCount);
    if (typed.empty()) {
      if (count > 0) return Next::kReports;
      message("THE LIST HAS NO FOODS: TYPE A FOOD CODE, OR N FOR THE NAME SEARCH");
    } else if (word == "N") {
      return Next::kFoodFind;
    } else if (word == "F") {
      findFood();
    } else if (word == "D") {
      deleteFood();
    } else if (word == "C") {
      changeFood();
    } else if (word == "P") {
      clearMessage();
      // Goes back to the first page after the last: with 32 foods, page 1 would lead to 2 * 16 =
      // 32, which is not below 32, so page 0 follows and no empty page is shown.
      page_ = (page_ + 1) * kPageLines < count ? page_ + 1 : 0;
    } else if (word == "S") {
      storeDietRecord();
    } else if (count >= AnalysisBlock::kMaxFoods) {
      message("THE LIST HOLDS 40 FOODS, THE MOST IT CAN");
    } else {
      Checked<float> code = checkFoodCode(typed);
      if (!code.ok()) {
        message(code.error);
        continue;
      }
      // Comes after checkFoodCode has passed the code, because foodProblem looks up the code's
      // place without checking it first.
      if (std::string problem = foodProblem(code.value); !problem.empty()) {
        message(problem);
        continue;
      }
      addFood(code.value);
    }
  }
}

void AnalysisFrontEnd::addFood(float code) {
  AnalysisBlock& b = block();
  const int count = static_cast<int>(b.foodCount);
  clearMessage();
  b.foodCount = static_cast<float>(count + 1);
  b.foodArray(count + 1, 1) = code;
  enterFood(count + 1);
  page_ = count / kPageLines;
}

void AnalysisFrontEnd::drawFoodList() {
  const AnalysisBlock& b = block();
  int count = static_cast<int>(b.foodCount);
  for (int r = 0; r < kPageLines; ++r) {
    int i = page_ * kPageLines + r + 1;
    std::string line;
    if (i <= count) {
      char text[40];
      std::snprintf(text, sizeof text, "%3d  %4s  %8s  %-1s    ", i,
                    numberText(b.foodArray(i, 1)).c_str(), numberText(b.foodArray(i, 2)).c_str(),
                    b.mealCodes(i).c_str());
      line = text + foodTexts_[static_cast<size_t>(i)];
      // The weight is shown only when the serving weight is known and the line has a text. It is
      // worked out from the stored servings, as typed grams are not kept: 3.527 servings of 28.35
      // G show 99.99 G even if 100 G was typed.
      if (float grams = servingGrams(b.foodArray(i, 1));
          grams > 0.0f && !foodTexts_[static_cast<size_t>(i)].empty()) {
        line = padded(line, 70) + " " +
               numberText(significantDigits(b.foodArray(i, 2) * grams, 4)) + " G";
      }
    }
    // Rows past the last food are shown as empty text, which clears what a longer page left there.
    show(kFirstRow + r, line);
  }
  show(kFoodRow, count == 0 ? "" : "FOODS IN THE LIST: " + std::to_string(count) + " OF 40");
}

// Servings and meal code of line `line`, whose code is set; its name shown.
// With `keep` (a line being changed) RETURN at the servings keeps them.
void AnalysisFrontEnd::enterFood(int line, bool keep) {
  AnalysisBlock& b = block();
  float code = b.foodArray(line, 1);
  foodTexts_[static_cast<size_t>(line)] = foodText(code);
  show(kFoodRow, "FOOD " + numberText(code) + "  " + foodTexts_[static_cast<size_t>(line)]);
  // The answers are gathered here and stored by setFood after the last question, so the line keeps
  // its old servings and meal code until then.
  FoodLine food{code, 0.0f, ""};
  const float servings = b.foodArray(line, 2);
  const float grams = servingGrams(code);
  FoodAmount amount;
  if (keep) {
    amount = askUntil(
        kPromptRow, "SERVINGS OR GRAMS (RETURN KEEPS " + numberText(servings) + ") ->",
        [&](const std::string& t) {
          // Kept servings do not pass through checkAmount, so they stay exactly as stored; their
          // grams of 0 also keep the conversion text below from being shown.
          return t.empty() ? Checked<FoodAmount>{{servings, 0.0f}, ""} : checkAmount(t, grams);
        });
  } else {
    amount = askUntil(kPromptRow, "SERVINGS (OR GRAMS: 150 G) ->",
                      [&](const std::string& t) { return checkAmount(t, grams); });
  }
  food.servings = amount.servings;
  if (amount.grams > 0.0f) {
    show(kFoodRow,
         padded("FOOD " + numberText(code) + "  " + foodTexts_[static_cast<size_t>(line)], 56) +
             amountText(amount));
  }
  const std::string meal = b.mealCodes(line);
  // A line without a meal code has nothing to keep, so it gets the plain question, where RETURN
  // means none.
  if (keep && !meal.empty()) {
    food.meal =
        askUntil(kPromptRow, "MEAL CODE (B, L, D, S, N FOR NONE, RETURN KEEPS " + meal + ") ->",
                 [&](const std::string& t) {
                   const std::string word = upperCase(trimmed(t));
                   if (word.empty()) return Checked<std::string>{meal, ""};
                   // N is caught before checkMealCode, since with RETURN meaning "keep" it is the
                   // way to take the code away.
                   if (word == "N") return Checked<std::string>{"", ""};
                   return checkMealCode(t);
                 });
  } else {
    food.meal = askUntil(kPromptRow, "MEAL CODE (B, L, D, S OR RETURN FOR NONE) ->", checkMealCode);
  }
  setFood(line, food);
}

// Columns 1 and 2 hold the code and the servings, 3 and 4 the file and record that foodPlace
// derives from the code. They are set together, so that the place follows a changed code; a code
// that is not valid leaves columns 3 and 4 alone.
void AnalysisFrontEnd::setFood(int line, const FoodLine& food) {
  AnalysisBlock& b = block();
  b.foodArray(line, 1) = food.code;
  b.foodArray(line, 2) = food.servings;
  b.mealCodes(line) = food.meal;
  if (isValidFoodCode(food.code)) {
    FoodPlace place = foodPlace(food.code);
    b.foodArray(line, 3) = place.file;
    b.foodArray(line, 4) = place.record;
  }
}

// The line of the list to `what`, 1 to `count`; 0 when RETURN alone says
// none after all, or (with a message) for a line the list does not have.
int AnalysisFrontEnd::askLineNumber(const std::string& what, int count) {
  std::string typed =
      ask(kPromptRow, what + " LINE NUMBER (1 TO " + std::to_string(count) + ", RETURN: NONE) ->");
  clearMessage();
  if (typed.empty()) return 0;
  float n = 0;
  // The range is tested before the cast, so the cast to int cannot overflow. The last test refuses
  // fractions: 2.5 becomes 2, which is not equal to 2.5.
  if (!wholeNumber(typed, n) || n < 1.0f || n > static_cast<float>(count) ||
      n != static_cast<float>(static_cast<int>(n))) {
    message("THERE IS NO LINE " + typed);
    return 0;
  }
  return static_cast<int>(n);
}

void AnalysisFrontEnd::deleteFood() {
  AnalysisBlock& b = block();
  int count = static_cast<int>(b.foodCount);
  if (count == 0) {
    message("THE LIST HAS NO FOODS");
    return;
  }
  const int n = askLineNumber("DELETE", count);
  if (n == 0) return;
  for (int i = n; i < count; ++i) {
    for (int c = 1; c <= 4; ++c) b.foodArray(i, c) = b.foodArray(i + 1, c);
    b.mealCodes(i) = b.mealCodes(i + 1);
    foodTexts_[static_cast<size_t>(i)] = foodTexts_[static_cast<size_t>(i + 1)];
  }
  for (int c = 1; c <= 4; ++c) b.foodArray(count, c) = 0.0f;
  b.mealCodes(count) = "";
  foodTexts_[static_cast<size_t>(count)] = "";
  b.foodCount = static_cast<float>(count - 1);
  // Steps back when the page shown has lost its last line: deleting one of 17 foods on page 1
  // gives 16 >= 16, so the page becomes (17 - 2) / 16 = 0. An emptied list gets page 0.
  if (page_ * kPageLines >= count - 1) page_ = count - 1 > 0 ? (count - 2) / kPageLines : 0;
}

void AnalysisFrontEnd::changeFood() {
  AnalysisBlock& b = block();
  int count = static_cast<int>(b.foodCount);
  if (count == 0) {
    message("THE LIST HAS NO FOODS");
    return;
  }
  const int line = askLineNumber("CHANGE", count);
  if (line == 0) return;
  page_ = (line - 1) / kPageLines;
  const float kept = b.foodArray(line, 1);
  float code = askUntil(kPromptRow, "FOOD CODE (RETURN KEEPS " + numberText(kept) + ") ->",
                        [&](const std::string& t) {
                          if (t.empty()) return Checked<float>{kept, ""};
                          Checked<float> c = checkFoodCode(t);
                          // The refusal goes into the checked value's own error, so an unknown
                          // food is treated like a badly typed code.
                          if (c.ok()) c.error = foodProblem(c.value);
                          return c;
                        });
  // enterFood takes the code from the line, so the new one must be stored first. The old servings
  // are still there and are offered to be kept, even when the food is another one.
  b.foodArray(line, 1) = code;
  enterFood(line, true);
}

// Refused: a code past the last food of the disk of the set that holds it,
// whatever disk is in the drive.
std::string AnalysisFrontEnd::foodProblem(float code) {
  int needed = diskOfFile(foodPlace(code).file);
  if (code > highestStoredCode(m_.drives, needed)) return "NO SUCH FOOD IN THE DATA BASE";
  return "";
}

// Gives the name and serving size when the disk in the data drive holds the food, a note naming
// the disk when it does not, and "" for a code that is invalid, past the last food or unreadable.
std::string AnalysisFrontEnd::foodText(float code) {
  const AnalysisBlock& b = block();
  if (!isValidFoodCode(code)) return "";
  int needed = diskOfFile(foodPlace(code).file);
  DriveContents in = probeDrive(m_.drives, b.dataDrivePrefix);
  // Tested before the read, so that a record is not looked for on a disk that does not hold the
  // food.
  if (!in.holds(needed)) return "(ON TOV2 DISK " + std::to_string(needed) + ")";
  if (!foodProblem(code).empty()) return "";
  // A read that fails costs the line its text but not the entry: both errors end in the empty text
  // below.
  try {
    FoodRecord food = readFood(m_.drives, b.dataDrivePrefix, code);
    return padded(food.name, kFoodNameWidth) + " " + food.servingSize;
  } catch (const DiskError&) {
  } catch (const FormatError&) {
  }
  return "";
}

}  // namespace tov2::analysis
