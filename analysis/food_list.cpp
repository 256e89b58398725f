// The food list: foods by code with their servings and meal codes, the name
// search, and the start of the printouts.
#include <cstdio>

#include "analysis/analysis_screens.h"
#include "formats/food_amount.h"
#include "formats/foodbase.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "system/disk_probe.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

const std::vector<std::string> kFoodHelp = {
    "Type the code of a food (1 to 8000) and press RETURN; then its servings (any",
    "number but 0, 1.5 is one and a half, or grams: 150 G) and its meal code:",
    "B breakfast, L lunch, D dinner, S snack; RETURN takes the meal code of the",
    "food before (N: none). The list holds up to 40 foods.",
    "Each food's name and serving size are shown beside its code, whichever data",
    "disk holds it.",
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

// From row 4 a page of 16 lines fills rows 4 to 19 and ends just above kFoodRow; a longer page
// would be overwritten by it.
constexpr int kPageLines = 16;
constexpr int kFirstRow = 4;
constexpr int kFoodRow = 20;
constexpr int kPromptRow = 21;
constexpr int kCommandRow = 24;

class FoodList {
 public:
  explicit FoodList(AnalysisContext& context) : c_(context), b_(context.block()) {}
  // The quit handler set in run captures this object, so it must not outlive it, however run is
  // left.
  ~FoodList() { c_.confirmQuit = nullptr; }
  // A copy would clear the shared quit handler when destroyed, while the first object still needs
  // it.
  FoodList(const FoodList&) = delete;
  FoodList& operator=(const FoodList&) = delete;

  Next run() {
    int count = static_cast<int>(b_.foodCount);
    for (int i = 1; i <= count; ++i) texts_[static_cast<size_t>(i)] = foodText(b_.foodArray(i, 1));
    if (count > 0) lastMeal_ = b_.mealCodes(count);
    page_ = count > 0 ? (count - 1) / kPageLines : 0;
    c_.startPage("< FOOD LIST >  " + b_.clientName, kFoodHelp);
    // From here Q asks first while the list holds foods.
    c_.confirmQuit = [this](int row) { return completeFoods() == 0 || abandonConfirmed(row); };
    c_.show(3, "NO.  CODE  SERVINGS  MEAL FOOD                           SERVING SIZE   GRAMS");
    c_.show(kCommandRow,
            "N NAME SEARCH  F FIND  D DELETE  C CHANGE  P PAGE  S STORE  Q QUIT  < H >");
    c_.foodIndex();  // built while the list is read, so that F answers at once
    for (;;) {
      draw();
      std::string typed = c_.ask(kPromptRow, "FOOD CODE, OR RETURN WHEN THE LIST IS COMPLETE ->");
      std::string word = upperCase(typed);
      count = static_cast<int>(b_.foodCount);
      if (typed.empty()) {
        if (count > 0) return Next::kReports;
        c_.message("THE LIST HAS NO FOODS: TYPE A FOOD CODE, OR N FOR THE NAME SEARCH");
      } else if (word == "N") {
        return Next::kFoodFind;
      } else if (word == "F") {
        if (std::optional<float> code = findFood(c_)) addFood(*code);
      } else if (word == "D") {
        deleteFood();
      } else if (word == "C") {
        changeFood();
      } else if (word == "P") {
        c_.clearMessage();
        page_ = (page_ + 1) * kPageLines < count ? page_ + 1 : 0;
      } else if (word == "S") {
        storeDietRecord(c_);
      } else if (count >= AnalysisBlock::kMaxFoods) {
        c_.message("THE LIST HOLDS 40 FOODS, THE MOST IT CAN");
      } else {
        Checked<float> code = checkFoodCode(typed);
        if (!code.ok()) {
          c_.message(code.error);
          continue;
        }
        if (std::string problem = c_.foodProblem(code.value); !problem.empty()) {
          c_.message(problem);
          continue;
        }
        addFood(code.value);
      }
    }
  }

 private:
  // A new line of the list for a code that may be taken; servings and meal
  // code asked for.
  void addFood(float code) {
    // The count is raised before the servings are asked, so the new line already belongs to the
    // list while its servings are still 0. completeFoods relies on that 0 to leave the line out if
    // Q is typed at these prompts.
    const int count = static_cast<int>(b_.foodCount);
    c_.clearMessage();
    b_.foodCount = static_cast<float>(count + 1);
    b_.foodArray(count + 1, 1) = code;
    enterFood(count + 1);
    page_ = count / kPageLines;
  }

  void draw() {
    int count = static_cast<int>(b_.foodCount);
    // All 16 rows are written, empty ones too, so that lines of a longer page or a deleted food do
    // not stay on the screen.
    for (int r = 0; r < kPageLines; ++r) {
      int i = page_ * kPageLines + r + 1;
      std::string line;
      if (i <= count) {
        // The format fills 26 columns, which puts the food's name under FOOD in the heading.
        char text[40];
        std::snprintf(text, sizeof text, "%3d  %4s  %8s  %-1s    ", i,
                      numberText(b_.foodArray(i, 1)).c_str(),
                      numberText(b_.foodArray(i, 2)).c_str(), b_.mealCodes(i).c_str());
        line = text + texts_[static_cast<size_t>(i)];
        if (float grams = c_.servingGrams(b_.foodArray(i, 1));
            grams > 0.0f && !texts_[static_cast<size_t>(i)].empty()) {
          // The total weight of the line, not of one serving: 2 servings of 245 G show 490 G. Four
          // significant digits keep float noise out of the column.
          line = padded(line, 70) + " " +
                 numberText(significantDigits(b_.foodArray(i, 2) * grams, 4)) + " G";
        }
      }
      c_.show(kFirstRow + r, line);
    }
    c_.show(kFoodRow, count == 0 ? "" : "FOODS IN THE LIST: " + std::to_string(count) + " OF 40");
  }

  // Servings and meal code of line `line`, whose code is set; its name shown.
  // With `keep` (a line being changed) RETURN at the servings keeps them.
  void enterFood(int line, bool keep = false) {
    float code = b_.foodArray(line, 1);
    std::string& text = texts_[static_cast<size_t>(line)];
    text = foodText(code);
    c_.show(kFoodRow, "FOOD " + numberText(code) + "  " + text);
    FoodLine food{code, 0.0f, ""};
    const float servings = b_.foodArray(line, 2);
    const float grams = c_.servingGrams(code);
    FoodAmount amount;
    if (keep) {
      amount = c_.askUntil(
          kPromptRow, "SERVINGS OR GRAMS (RETURN KEEPS " + numberText(servings) + ") ->",
          [&](const std::string& t) {
            return t.empty() ? Checked<FoodAmount>{{servings, 0.0f}, ""} : checkAmount(t, grams);
          });
    } else {
      amount = c_.askUntil(kPromptRow, "SERVINGS (OR GRAMS: 150 G) ->",
                           [&](const std::string& t) { return checkAmount(t, grams); });
    }
    food.servings = amount.servings;
    if (amount.grams > 0.0f) {
      c_.show(kFoodRow, padded("FOOD " + numberText(code) + "  " + text, 56) + amountText(amount));
    }
    // A line being changed keeps its meal code on RETURN; a new line takes
    // the meal code of the food entered last, as foods come meal by meal.
    const std::string meal = keep ? b_.mealCodes(line) : lastMeal_;
    if (!meal.empty()) {
      food.meal = c_.askUntil(kPromptRow,
                              "MEAL CODE (B, L, D, S, N FOR NONE, RETURN " +
                                  std::string(keep ? "KEEPS " : "TAKES ") + meal + ") ->",
                              [&](const std::string& t) {
                                const std::string word = upperCase(trimmed(t));
                                if (word.empty()) return Checked<std::string>{meal, ""};
                                if (word == "N") return Checked<std::string>{"", ""};
                                return checkMealCode(t);
                              });
    } else {
      food.meal =
          c_.askUntil(kPromptRow, "MEAL CODE (B, L, D, S OR RETURN FOR NONE) ->", checkMealCode);
    }
    lastMeal_ = food.meal;
    c_.setFood(line, food);
  }

  // The line of the list to `what`, 1 to `count`; 0 when RETURN alone says
  // none after all, or (with a message) for a line the list does not have.
  int askLineNumber(const std::string& what, int count) {
    std::string typed = c_.ask(
        kPromptRow, what + " LINE NUMBER (1 TO " + std::to_string(count) + ", RETURN: NONE) ->");
    c_.clearMessage();
    if (typed.empty()) return 0;
    float n = 0;
    // The range is tested before the cast, since converting a float that does not fit an int is
    // undefined. The last test refuses fractions such as 2.5.
    if (!wholeNumber(typed, n) || n < 1.0f || n > static_cast<float>(count) ||
        n != static_cast<float>(static_cast<int>(n))) {
      c_.message("THERE IS NO LINE " + typed);
      return 0;
    }
    return static_cast<int>(n);
  }

  void deleteFood() {
    int count = static_cast<int>(b_.foodCount);
    if (count == 0) {
      c_.message("THE LIST HAS NO FOODS");
      return;
    }
    const int n = askLineNumber("DELETE", count);
    if (n == 0) return;
    for (int i = n; i < count; ++i) {
      for (int c = 1; c <= 4; ++c) b_.foodArray(i, c) = b_.foodArray(i + 1, c);
      b_.mealCodes(i) = b_.mealCodes(i + 1);
      texts_[static_cast<size_t>(i)] = texts_[static_cast<size_t>(i + 1)];
    }
    // The freed last line is cleared because addFood sets only the code of a new line; old
    // servings left here would make an unfinished line count as complete.
    for (int c = 1; c <= 4; ++c) b_.foodArray(count, c) = 0.0f;
    b_.mealCodes(count) = "";
    texts_[static_cast<size_t>(count)] = "";
    b_.foodCount = static_cast<float>(count - 1);
    // Steps back when the page shown has lost its last line: from 17 foods to 16, page 1 becomes
    // 15 / 16 = 0. An emptied list goes to page 0.
    if (page_ * kPageLines >= count - 1) page_ = count - 1 > 0 ? (count - 2) / kPageLines : 0;
  }

  void changeFood() {
    int count = static_cast<int>(b_.foodCount);
    if (count == 0) {
      c_.message("THE LIST HAS NO FOODS");
      return;
    }
    const int line = askLineNumber("CHANGE", count);
    if (line == 0) return;
    page_ = (line - 1) / kPageLines;
    const float kept = b_.foodArray(line, 1);
    float code = c_.askUntil(kPromptRow, "FOOD CODE (RETURN KEEPS " + numberText(kept) + ") ->",
                             [&](const std::string& t) {
                               // RETURN takes the old code without checking it again.
                               if (t.empty()) return Checked<float>{kept, ""};
                               Checked<float> c = checkFoodCode(t);
                               // The data base's objection becomes the error of the result, so
                               // askUntil refuses the code and asks again just as for a mistyped
                               // one.
                               if (c.ok()) c.error = c_.foodProblem(c.value);
                               return c;
                             });
    // enterFood reads the code from the line, so it must be stored first. The old servings stay
    // there to be offered, as a number of servings even when the new food weighs differently.
    b_.foodArray(line, 1) = code;
    enterFood(line, true);
  }

  // Name and serving size of a food as the list shows it: from the index of
  // the food categories, whichever disk holds the food (its disk is asked
  // for only when the output stage reads its values); a food filed in no
  // category from the disk in the data drive.
  std::string foodText(float code) {
    if (!isValidFoodCode(code)) return "";
    if (const IndexedFood* f = c_.foodIndex().byCode(static_cast<int>(code));
        f != nullptr && static_cast<float>(f->code) == code) {
      return padded(trimmed(f->name), kFoodNameWidth) + " " + trimmed(f->servingSize);
    }
    Drives& drives = c_.machine.drives;
    int needed = diskOfFile(foodPlace(code).file);
    DriveContents in = probeDrive(drives, b_.dataDrivePrefix);
    if (!in.holds(needed)) return "(ON TOV2 DISK " + std::to_string(needed) + ")";
    if (!c_.foodProblem(code).empty()) return "";
    try {
      FoodRecord food = readFood(drives, b_.dataDrivePrefix, code);
      return padded(food.name, kFoodNameWidth) + " " + food.servingSize;
    } catch (const DiskError&) {
    } catch (const FormatError&) {
    }
    return "";
  }

  // The lines of the list that are complete: a line being added has its
  // code but no servings yet (servings are never 0).
  int completeFoods() const {
    int count = static_cast<int>(b_.foodCount);
    // Only the last line can be unfinished, because new foods are added at the end.
    if (count > 0 && b_.foodArray(count, 2) == 0.0f) --count;
    return count;
  }

  // Asked on `row` and the row below it. Y: the analysis goes; N: back to the
  // prompt; S: the complete lines stored as a diet record, then asked again.
  bool abandonConfirmed(int row) {
    ScreenRoutines& routines = c_.routines;
    for (;;) {
      const int count = completeFoods();
      routines.blankRows(row, row + 1);
      routines.printAt(row, 1,
                       "ABANDON THIS ANALYSIS OF " + std::to_string(count) +
                           (count == 1 ? " FOOD" : " FOODS") + "? Y/N");
      routines.printAt(row + 1, 1, "S STORES IT AS A DIET RECORD FIRST");
      std::string key;
      do {
        // Other keys are ignored without a message and the question stays on the screen.
        key = c_.machine.console.readKey();
      } while (!isLetter(key, 'Y') && !isLetter(key, 'N') && !isLetter(key, 'S'));
      routines.blankRows(row, row + 1);
      if (isLetter(key, 'Y')) return true;
      if (isLetter(key, 'N')) return false;
      // The count is lowered while storing so that an unfinished line stays out of the record,
      // then put back so that N returns to that line: 3 becomes 2 and then 3 again.
      const float all = b_.foodCount;
      b_.foodCount = static_cast<float>(count);
      storeDietRecord(c_);
      b_.foodCount = all;
    }
  }

  AnalysisContext& c_;
  AnalysisBlock& b_;
  // Name and serving size of each food of the list as last looked up, so
  // that drawing the list reads no file.
  std::array<std::string, AnalysisBlock::kMaxFoods + 1> texts_;
  int page_ = 0;
  std::string lastMeal_;  // the meal code of the food entered last; "" for none
};

}  // namespace

// The temporary lives until run has returned, so its destructor removes the quit handler before
// the caller goes on.
Next foodList(AnalysisContext& context) { return FoodList(context).run(); }

}  // namespace tov2::analysis
