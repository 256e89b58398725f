// The client data screen: the client's name, date, age, sex, height, weight
// and activity level; the standard, the energy analyzer and the nutrients in
// use follow.
#include "analysis/analysis_screens.h"
#include "handover/codes.h"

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

const char* const kActivityMeanings[] = {
    " 1 - SEDENTARY: SITTING MOST OF THE DAY, LITTLE WALKING",
    " 2 - LIGHT: STANDING OR WALKING FOR PART OF THE DAY",
    " 3 - MODERATE: ON THE FEET MOST OF THE DAY, OR DAILY EXERCISE",
    " 4 - HEAVY: HARD PHYSICAL WORK OR STRENUOUS TRAINING",
};

// Serves one pass through the screen: clientDataScreen builds a fresh object for each call, so
// client_ starts from the defaults of ClientData. The context is held by reference and must
// outlive the object.
class ClientDataScreen {
 public:
  explicit ClientDataScreen(AnalysisContext& context) : c_(context) {}

  Next run() {
    c_.startPage("< CLIENT DATA >", kClientHelp);
    client_.name = c_.askUntil(3, "CLIENT OR RECIPE NAME ->", checkName);
    askDate();
    client_.dataFor =
        c_.askUntil(5, "DATA FOR 1 - A DAY, 2 - A MEAL, 3 - A RECIPE ->", checkDataFor);
    client_.age = c_.askUntil(6, "AGE IN YEARS ->", checkAge);
    client_.sex = c_.askUntil(7, "SEX (M OR F) ->", checkSex);
    // Sex has to be taken before this point. For a male the question is skipped and pregnancy
    // keeps its default 0, which clientValues treats as not pregnant.
    if (client_.sex == kFemale) {
      client_.pregnancy =
          c_.askUntil(8, "0 - NOT PREGNANT, 1 - PREGNANT, 2 - LACTATING ->",
                      [&](const std::string& t) { return checkPregnancy(t, client_.sex); });
    }
    client_.height = c_.askUntil(9, "HEIGHT (65 IN OR 165 CM) ->", checkHeight);
    client_.weight = c_.askUntil(10, "WEIGHT (130 LB OR 59 KG) ->", checkWeight);
    c_.show(11, "ACTIVITY LEVELS:");
    // The bound 4 must match the entries of kActivityMeanings. They fill rows 12 to 15, just above
    // the prompt on row 16.
    for (int k = 0; k < 4; ++k) c_.show(12 + k, kActivityMeanings[k]);
    client_.activity = c_.askUntil(16, "ACTIVITY LEVEL (1 TO 4) ->", checkActivity);
    // By now every item of client_ is taken except standard and proteinSet, which are still 0.
    standardChoice(c_, client_);
    if (askEnergyAnalyzer(c_, 22)) energyAnalyzerScreen(c_);
    nutrientScreen(c_);
    return Next::kFoodEntry;
  }

 private:
  void askDate() {
    // The date is read once, so the prompt and the value taken on RETURN agree even if midnight
    // passes while the question stands.
    const std::string today = dateText(c_.machine.clock.today());
    const std::string prompt = "DATE (RETURN FOR " + today + ") ->";
    // An empty answer is replaced before the check, so today's date passes checkDate like typed
    // text; its ten characters fit the limit of 20.
    client_.date = c_.askUntil(
        4, prompt, [&](const std::string& t) { return checkDate(t.empty() ? today : t); });
    // Writes the row again with the accepted date, since after a bare RETURN nothing typed would
    // show which date was taken.
    c_.show(4, prompt + " " + client_.date);
  }

  AnalysisContext& c_;
  ClientData client_;
};

}  // namespace

Next clientDataScreen(AnalysisContext& context) { return ClientDataScreen(context).run(); }

}  // namespace tov2::analysis
