// The client data screen, the choice of the dietary standard and the energy
// analyzer.
#include <cmath>
#include <cstdio>

#include "analysis/analysis_front_end.h"
#include "analysis/client_standard.h"
#include "analysis/energy_analyzer.h"
#include "formats/numbers.h"
#include "terminal/codes.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

const std::vector<std::string> kClientHelp = {
    "Type each item and press RETURN. A value that cannot be taken is explained",
    "on the bottom line and asked for again.",
    "",
    "NAME:  the client's name, or the recipe's name (up to 30 characters).",
    "DATE:  any text of up to 20 characters; RETURN takes today's date.",
    "AGE:  in years; decimals for infants (.5 is six months).",
    "HEIGHT:  a number and IN or CM (65 IN, 165 CM).",
    "WEIGHT:  a number and LB or KG (130 LB, 59 KG).",
    "ACTIVITY LEVEL:  sets the client's calorie need from the basal calories.",
    "DIETARY STANDARD:  only the standards with a data file on TOV2 DISK 1 can be",
    "    chosen. The U.S.RDA asks for the protein quality of the diet.",
    "ENERGY ANALYZER:  works out the calorie need from the hours spent in",
    "    common activities instead of the activity level.",
    "",
    "Type Q to quit the analysis and return to the Master Options.",
};

const std::vector<std::string> kEnergyHelp = {
    "Type the number of an activity the client did during the day, then the hours",
    "spent in it (1.5 is an hour and a half). The hours of the day may not pass 24.",
    "Press RETURN without a number when every activity is entered; RETURN at the",
    "hours takes another activity.",
    "The costs are kilocalories per kilogram of body weight per hour.",
};

const std::vector<std::string> kAnalyzerAgainHelp = {
    "The energy analyzer works out the client's calorie need from the hours spent",
    "in common activities during the day. The activities of the last analysis",
    "were cleared with it.",
    "",
    "Y - TYPE THE ACTIVITIES OF THIS DAY IN THE ENERGY ANALYZER.",
    "N - THE CLIENT'S ACTIVITY LEVEL GIVES THE CALORIE NEED.",
    "",
    "Type Q to quit the analysis and return to the Master Options.",
};

const char* const kActivityMeanings[] = {
    " 1 - SEDENTARY: SITTING MOST OF THE DAY, LITTLE WALKING",
    " 2 - LIGHT: STANDING OR WALKING FOR PART OF THE DAY",
    " 3 - MODERATE: ON THE FEET MOST OF THE DAY, OR DAILY EXERCISE",
    " 4 - HEAVY: HARD PHYSICAL WORK OR STRENUOUS TRAINING",
};

}  // namespace

// Asks the questions from row 3 down, each through askUntil with its own check function, and
// gathers the answers in a local ClientData. The shared block is not written until askStandard has
// found a standard with values for this client, so quitting a question before that leaves no
// half-filled client behind.
AnalysisFrontEnd::Next AnalysisFrontEnd::clientDataScreen() {
  startPage("< CLIENT DATA >", kClientHelp);
  ClientData c;
  c.name = askUntil(3, "CLIENT OR RECIPE NAME ->", checkName);
  std::string today = dateText(m_.clock.today());
  const std::string datePrompt = "DATE (RETURN FOR " + today + ") ->";
  // An empty reply is replaced by today's date before checkDate sees it, so RETURN passes through
  // the same check as a typed date.
  c.date = askUntil(4, datePrompt,
                    [&](const std::string& t) { return checkDate(t.empty() ? today : t); });
  // Writes the row again with the date that was taken, because after a plain RETURN nothing typed
  // stands behind the prompt.
  show(4, datePrompt + " " + c.date);
  c.dataFor = askUntil(5, "DATA FOR 1 - A DAY, 2 - A MEAL, 3 - A RECIPE ->", checkDataFor);
  c.age = askUntil(6, "AGE IN YEARS ->", checkAge);
  c.sex = askUntil(7, "SEX (M OR F) ->", checkSex);
  // For a male the question is skipped and the pregnancy field keeps the value ClientData starts
  // with. The sex therefore has to be asked first, and checkPregnancy gets it as well.
  if (c.sex == kFemale) {
    c.pregnancy = askUntil(8, "0 - NOT PREGNANT, 1 - PREGNANT, 2 - LACTATING ->",
                           [&](const std::string& t) { return checkPregnancy(t, c.sex); });
  }
  c.height = askUntil(9, "HEIGHT (65 IN OR 165 CM) ->", checkHeight);
  c.weight = askUntil(10, "WEIGHT (130 LB OR 59 KG) ->", checkWeight);
  show(11, "ACTIVITY LEVELS:");
  // The four meanings fill rows 12 to 15, directly above the prompt on row 16. Another level would
  // need the loop, the prompt and the rows below moved together.
  for (int k = 0; k < 4; ++k) show(12 + k, kActivityMeanings[k]);
  c.activity = askUntil(16, "ACTIVITY LEVEL (1 TO 4) ->", checkActivity);
  // Has to come before the energy analyzer: it puts the client's weight and the basal calories
  // into the block, and the analysis of the activities takes the weight from there.
  askStandard(c);
  if (askEnergyAnalyzer(22)) energyAnalyzer();
  nutrientScreen();
  return Next::kFoodEntry;
}

// Another analysis of the client of the last one (the re-enter flag "N").
// The output stage has put its own calorie value into the standard and
// cleared the energy analyzer's day with the last analysis, so the standard
// is put in again for the client; after an energy analysis the analyzer is
// offered again, and without it the activity level gives the calories.
AnalysisFrontEnd::Next AnalysisFrontEnd::sameClientAgain() {
  AnalysisBlock& b = block();
  // The client's answers are rebuilt from the block, so nothing is asked again, but the standard's
  // file is read afresh from the disk.
  ClientStandard s = standardForClient(m_.drives, clientDataOf(b), b.nutrientCount);
  // Tested before the block is changed. If the file can no longer be read, the user goes to the
  // client data screen, where another standard can be chosen.
  if (!s.error.empty()) {
    notice("** " + s.error + " **");
    return Next::kClientData;
  }
  putStandard(b, s.standard, s.values);
  // The flag is 2 after an energy analysis. It has to be saved here because the next line clears
  // it, and the question further down depends on it.
  const bool analyzed = b.energyAnalyzerFlag == 2;
  b.energyAnalyzerFlag = 0;
  // Drops the total of the last analysis. If activities are entered below, the analyzer puts a new
  // one here; otherwise the 0 remains for the activity level to apply.
  b.recommendedCalories = 0.0f;
  if (!analyzed) return Next::kFoodEntry;
  startPage("< ANOTHER ANALYSIS >  " + b.clientName, kAnalyzerAgainHelp);
  show(4, "THE LAST ANALYSIS OF THIS CLIENT USED THE ENERGY ANALYZER. ITS ACTIVITIES");
  show(5, "BELONG TO THAT DAY AND WERE CLEARED WITH IT; WITHOUT THE ANALYZER THE");
  show(6, "CALORIE NEED COMES FROM ACTIVITY LEVEL " + std::to_string(b.activityLevel) + ".");
  if (askEnergyAnalyzer(8)) energyAnalyzer();
  return Next::kFoodEntry;
}

bool AnalysisFrontEnd::askEnergyAnalyzer(int row) {
  // The check turns the reply into a bool. A reply that is neither yes nor no gets an error text,
  // so its false value is not mistaken for a "no".
  return askUntil(row, "USE THE ENERGY ANALYZER (Y/N) ->", [](const std::string& t) {
    Checked<bool> yes;
    YesNo a = yesNoAnswer(t);
    if (a == YesNo::kNeither) yes.error = "PLEASE ANSWER Y OR N";
    yes.value = a == YesNo::kYes;
    return yes;
  });
}

// Asks for the standard (and for the U.S.RDA the protein quality) until one
// gives values for the client, then puts the client data and the standard
// into the block.
void AnalysisFrontEnd::askStandard(ClientData& c) {
  show(17, "DIETARY STANDARDS:");
  for (int row = 0; row < 2; ++row) {
    std::string line;
    // Three standards to a row: row 0 takes numbers 1 to 3, row 1 takes 4 up to kStandards. Each
    // entry is padded to 26 places, so a full row is 78 wide. The names are stored from element 0,
    // hence s - 1.
    for (int s = row * 3 + 1; s <= row * 3 + 3 && s <= kStandards; ++s) {
      line +=
          padded(" " + std::to_string(s) + " - " + standardNames_[static_cast<size_t>(s - 1)], 26);
    }
    show(18 + row, line);
  }
  for (;;) {
    c.standard = askUntil(20, "DIETARY STANDARD (1 TO 5) ->",
                          [&](const std::string& t) { return checkStandard(t, standards_); });
    // Reset on each pass. Otherwise a protein quality given for the U.S.RDA would stay with the
    // client when that standard fails and another one is chosen.
    c.proteinSet = 0;
    if (c.standard == 1) {
      // On a row of its own, so the chosen standard stays in sight.
      c.proteinSet = askUntil(21, "U.S.RDA PROTEIN QUALITY 1 - LOW, 2 - HIGH ->", checkProtein);
    }
    AnalysisBlock& b = block();
    ClientStandard s = standardForClient(m_.drives, c, b.nutrientCount);
    if (s.error.empty()) {
      // The client data must go in first: putStandard works out the basal calories from the
      // weight, height, age and sex that it finds in the block.
      putClientData(b, c);
      putStandard(b, s.standard, s.values);
      return;
    }
    // Reached when the file fails or has no group for this client. The loop then asks for a
    // standard again, while the other answers in c are kept.
    message(s.error);
  }
}

// Collects pairs of activity and hours in a local list and keeps the running sum of the hours. The
// block is written once, after the last entry, so leaving without any entry changes nothing in it.
void AnalysisFrontEnd::energyAnalyzer() {
  AnalysisBlock& b = block();
  const std::vector<Activity>& list = activities();
  startPage("< ENERGY ANALYZER >     ACTIVITY / KCAL PER KG PER HOUR", kEnergyHelp);
  // Rounded up, so an odd list has its extra activity in the first column: 17 activities give 9
  // rows, and the second column starts with number 10.
  int perColumn = static_cast<int>((list.size() + 1) / 2);
  for (int r = 0; r < perColumn; ++r) {
    std::string line;
    for (int col = 0; col < 2; ++col) {
      // The numbers run down the columns. With 9 rows, row 0 shows elements 0 and 9, which are
      // activities 1 and 10. For an odd list the last cell of the second column lies past the end
      // and is skipped.
      size_t k = static_cast<size_t>(col * perColumn + r);
      if (k >= list.size()) continue;
      char text[48];
      // The fields take 2 + 1 + 19 + 1 + 5 + 3 = 31 places, padded to 40 so that two columns fill
      // 80. A name longer than 19 would push its cost out of line.
      std::snprintf(text, sizeof text, "%2zu %-19s %5.2f   ", k + 1, list[k].name,
                    static_cast<double>(list[k].cost));
      line += padded(text, 40);
    }
    show(3 + r, line);
  }
  // Leaves one row under the table for the hours. With 9 table rows on 3 to 11, the hours stand on
  // row 12 and the prompt on row 13.
  int promptRow = 3 + perColumn + 1;
  std::vector<ActivityEntry> entries;
  float hours = 0.0f;
  for (;;) {
    show(promptRow - 1, "HOURS ENTERED: " + numberText(hours) + " OF 24");
    std::string typed = ask(promptRow, "ACTIVITY NUMBER (RETURN WHEN DONE) ->");
    if (typed.empty()) break;
    float n = 0;
    // The range is tested before the cast to int, since casting a float too large for an int is
    // undefined. The last test refuses fractions: 1.5 is cast to 1, which differs from 1.5.
    if (!wholeNumber(typed, n) || n < 1.0f || n > static_cast<float>(list.size()) ||
        n != static_cast<float>(static_cast<int>(n))) {
      message("THE ACTIVITY NUMBER IS 1 TO " + std::to_string(list.size()));
      continue;
    }
    clearMessage();
    // The prompt takes the place of the activity question on the same row. A typed 0 is refused by
    // the check, so a result of 0 can only come from an empty reply.
    float h = askUntil(promptRow,
                       std::string("HOURS OF ") + list[static_cast<size_t>(n - 1)].name + " ->",
                       [&](const std::string& t) {
                         Checked<float> c;
                         c.value = 0.0f;
                         if (t.empty()) return c;  // none after all: back to the activity number
                         if (!wholeNumber(t, c.value) || c.value <= 0.0f) {
                           c.error = "THE HOURS ARE A NUMBER ABOVE 0";
                         } else if (hours + c.value > kDayHours) {
                           c.error = "THE HOURS OF THE DAY MAY NOT PASS 24";
                         }
                         return c;
                       });
    if (h == 0.0f) continue;
    hours += h;
    // The same activity may be entered more than once; each entry is added to the list as it
    // comes, and putEnergyAnalysis joins the parts.
    entries.push_back({static_cast<int>(n), h});
  }
  if (entries.empty()) return;  // nothing entered: the activity level stands
  putEnergyAnalysis(b, entries, b.weightB);
  routines_.titleBar();
  routines_.printAt(3, 28, "< ENERGY ANALYZER RESULTS >");
  // The whole calories, as the printouts show the recommended calories that
  // this total becomes.
  routines_.printAt(6, 20,
                    "TOTAL EXPENDITURE   " + numberText(std::floor(b.totalExpenditure)) + " KCAL");
  routines_.printAt(8, 20,
                    "BASAL METABOLISM    " + numberText(roundHalfEven(b.basalCalories)) + " KCAL");
  routines_.printAt(
      9, 20, "PHYSICAL EXERCISE   " + numberText(roundHalfEven(b.exerciseCalories)) + " KCAL");
  routines_.printAt(
      10, 20, "DIGESTION OF FOOD   " + numberText(roundHalfEven(b.digestionCalories)) + " KCAL");
  routines_.returnWait();
}

}  // namespace tov2::analysis
