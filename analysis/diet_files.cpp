// Diet records: loading one into the analysis, and storing the analysis as one.
#include "analysis/analysis_front_end.h"
#include "analysis/client_standard.h"
#include "analysis/fixed_items.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

const std::vector<std::string> kLoadHelp = {
    "A diet record is a text file in the diets folder of the workspace that holds",
    "a client's data and foods, one \"key = value\" a line (see the README).",
    "Type its name (letters, digits, \".\", \"-\" and \"_\"; \".diet\" may be left out)",
    "and press RETURN.",
    "Press RETURN alone to go back to the Diet Analysis Options.",
};

// Errors fill rows 6 to 21, which leaves row 22 for the count of those not shown.
constexpr int kErrorRows = 16;

}  // namespace

// Asks for a name until a record can be read. Once one has been read, useDietRecord decides where
// to go next, so a record with errors leads to the options and not back to this question.
AnalysisFrontEnd::Next AnalysisFrontEnd::loadDietRecord() {
  startPage("< LOAD A DIET RECORD >", kLoadHelp);
  for (;;) {
    std::string name = ask(5, "DIET RECORD NAME (RETURN TO GO BACK) ->");
    if (name.empty()) return Next::kStart;
    if (!isDietRecordName(name)) {
      message("A NAME IS 1 TO 30 LETTERS, DIGITS, \".\", \"-\" OR \"_\"");
      continue;
    }
    // The name is looked up as typed first and then with ".diet" added, so the plain name wins
    // when both exist. The messages and the error page show the name as typed.
    std::optional<std::string> text = m_.diets.read(dietRecordNamed(m_.diets, name));
    if (!text) {
      message("NO DIET RECORD NAMED " + name + " IN THE DIETS FOLDER");
      continue;
    }
    return useDietRecord({name, *text});
  }
}

// Checks the whole record, with its standard, before it changes the block. Any error leaves the
// present analysis as it was.
AnalysisFrontEnd::Next AnalysisFrontEnd::useDietRecord(const DietRecordFile& file) {
  AnalysisBlock& b = block();
  DietRecordContext context{standards_, b.nutrientCount, dateText(m_.clock.today()),
                            [this](float code) { return foodProblem(code); },
                            [this](float code) { return servingGrams(code); }};
  DietRecordReading reading = readDietRecord(file.text, context);
  ClientStandard standard;
  if (reading.errors.empty() && reading.record.client) {
    standard = standardForClient(m_.drives, *reading.record.client, b.nutrientCount);
    if (!standard.error.empty()) reading.errors.push_back({0, standard.error});
  }
  if (!reading.errors.empty()) {
    showErrors(file.name, reading.errors);
    return Next::kStart;
  }

  const DietRecord& r = reading.record;
  if (r.client) {
    // Must come before putStandard, which takes the client's measurements from the block for the
    // basal calories.
    putClientData(b, *r.client);
    putStandard(b, standard.standard, standard.values);
  }
  useEveryNutrient(b);
  if (r.leaveOut) {
    // A flag of 1 marks a nutrient as left out; dietRecordText looks for the same mark when the
    // analysis is stored.
    for (int16_t n : *r.leaveOut) b.analysisNutrientFlags(n) = 1;
  }
  // Clears each row of the food list, not just those the record fills, so that a shorter record
  // leaves no foods of the last analysis behind.
  for (int i = 1; i <= AnalysisBlock::kMaxFoods; ++i) {
    for (int c = 1; c <= 4; ++c) b.foodArray(i, c) = 0.0f;
    b.mealCodes(i) = "";
  }
  b.foodCount = static_cast<float>(r.foods.size());
  // Foods count from 1 in the block and from 0 in the record. readDietRecord has already limited
  // their number to the rows there are.
  for (size_t i = 0; i < r.foods.size(); ++i) setFood(static_cast<int>(i) + 1, r.foods[i]);
  // A whole record goes straight to the reports. With a client only, the foods are still to be
  // entered; without a client, the client data are asked for.
  if (r.whole()) return Next::kReports;
  return r.client ? Next::kFoodEntry : Next::kClientData;
}

// Runs once and does not ask again: an empty or unfit name ends it with nothing stored. The name
// is used exactly as typed, with no ".diet" added.
void AnalysisFrontEnd::storeDietRecord() {
  constexpr int kRow = 21;
  std::string name = ask(kRow, "STORE AS THE DIET RECORD NAMED (RETURN: NO) ->", false);
  if (name.empty()) return;
  if (!isDietRecordName(name)) {
    message("A NAME IS 1 TO 30 LETTERS, DIGITS, \".\", \"-\" OR \"_\"");
    return;
  }
  if (m_.diets.exists(name)) {
    YesNo replace =
        yesNoAnswer(ask(kRow, "A DIET RECORD " + name + " EXISTS. REPLACE IT (Y/N) ->", false));
    // Anything but a clear yes keeps the existing record, including a reply that is neither yes
    // nor no.
    if (replace != YesNo::kYes) {
      clearMessage();
      return;
    }
  }
  if (!m_.diets.write(name, dietRecordText(block()))) {
    message("THE DIET RECORD " + name + " CANNOT BE WRITTEN");
    return;
  }
  clearMessage();
  routines_.printAt(23, 1, "** STORED AS THE DIET RECORD " + name + " **");
}

void AnalysisFrontEnd::showErrors(const std::string& name,
                                  const std::vector<DietRecordError>& errors) {
  routines_.titleBar();
  routines_.beep();
  routines_.printAt(3, 1, padded("** THE DIET RECORD " + name + " CANNOT BE USED **", 79));
  routines_.printAt(4, 1, "NOTHING OF IT HAS BEEN TAKEN. ITS ERRORS:");
  int shown = 0;
  for (const DietRecordError& e : errors) {
    // With 20 errors the first 16 are listed, and the line below the list says "AND 4 MORE".
    if (shown == kErrorRows) break;
    routines_.printAt(6 + shown, 1, padded(e.text(), 79));
    ++shown;
  }
  if (errors.size() > static_cast<size_t>(kErrorRows)) {
    routines_.printAt(6 + kErrorRows, 1,
                      "AND " + std::to_string(errors.size() - kErrorRows) + " MORE");
  }
  routines_.returnWait();
}

}  // namespace tov2::analysis
