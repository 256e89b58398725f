// Loading a diet record into the analysis: by the name typed on its screen,
// or the one handed over at the start; a record with errors lists them all
// and nothing of it is taken.
#include "analysis/analysis_screens.h"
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

// Errors take rows 6 to 21 and the count of those left over takes row 22, so a record with 20
// errors shows 16 of them and then "AND 4 MORE".
constexpr int kErrorRows = 16;

void showErrors(ScreenRoutines& routines, const std::string& name,
                const std::vector<DietRecordError>& errors) {
  routines.titleBar();
  routines.beep();
  routines.printAt(3, 1, padded("** THE DIET RECORD " + name + " CANNOT BE USED **", 79));
  routines.printAt(4, 1, "NOTHING OF IT HAS BEEN TAKEN. ITS ERRORS:");
  int shown = 0;
  for (const DietRecordError& e : errors) {
    if (shown == kErrorRows) break;
    routines.printAt(6 + shown, 1, padded(e.text(), 79));
    ++shown;
  }
  if (errors.size() > static_cast<size_t>(kErrorRows)) {
    routines.printAt(6 + kErrorRows, 1,
                     "AND " + std::to_string(errors.size() - kErrorRows) + " MORE");
  }
  routines.returnWait();
}

}  // namespace

// Asks until a record's text has been read or RETURN alone goes back to the start. A name that is
// malformed or not found asks again, but once there is text useDietRecord decides the next stage,
// so a record with errors also ends at the start.
Next loadDietRecord(AnalysisContext& c) {
  c.startPage("< LOAD A DIET RECORD >", kLoadHelp);
  for (;;) {
    std::string name = c.ask(5, "DIET RECORD NAME (RETURN TO GO BACK) ->");
    if (name.empty()) return Next::kStart;
    if (!isDietRecordName(name)) {
      c.message("A NAME IS 1 TO 30 LETTERS, DIGITS, \".\", \"-\" OR \"_\"");
      continue;
    }
    const DietRecords& diets = c.machine.diets;
    std::optional<std::string> text = diets.read(dietRecordNamed(diets, name));
    // The name was tried as typed and with ".diet", so both are asked for a read failure; if
    // neither reports one, the record is simply not there.
    if (!text) {
      // One that is there but cannot be read is told apart from none.
      std::string failure = diets.readFailure(name);
      if (failure.empty()) failure = diets.readFailure(name + ".diet");
      c.message(failure.empty() ? "NO DIET RECORD NAMED " + name + " IN THE DIETS FOLDER"
                                : "DIET RECORD " + name + " NOT READ: " + failure);
      continue;
    }
    return useDietRecord(c, {name, *text});
  }
}

// Everything that can fail runs before the first write to the block, which is how a refused record
// leaves the current analysis as it was. Keep new checks above that point.
Next useDietRecord(AnalysisContext& c, const DietRecordFile& file) {
  AnalysisBlock& b = c.block();
  DietRecordContext context{c.standards, b.nutrientCount, dateText(c.machine.clock.today()),
                            [&c](float code) { return c.foodProblem(code); },
                            [&c](float code) { return c.servingGrams(code); }};
  DietRecordReading reading = readDietRecord(file.text, context);
  ClientStandard standard;
  if (reading.errors.empty() && reading.record.client) {
    standard = standardForClient(c.machine.drives, *reading.record.client, b.nutrientCount);
    if (!standard.error.empty()) reading.errors.push_back({0, standard.error});
  }
  if (!reading.errors.empty()) {
    showErrors(c.routines, file.name, reading.errors);
    return Next::kStart;
  }

  const DietRecord& r = reading.record;
  // A record of foods alone leaves the client data and standard of the block untouched.
  if (r.client) {
    putClientData(b, *r.client);
    putStandard(b, standard.standard, standard.values);
  }
  // Resetting first drops what an earlier analysis left out; a flag of 1 then marks a nutrient as
  // not used.
  useEveryNutrient(b);
  if (r.leaveOut) {
    for (int16_t n : *r.leaveOut) b.analysisNutrientFlags(n) = 1;
  }
  // All rows are cleared, not just those about to be filled, so a shorter list keeps no foods or
  // meal codes of a longer one before it.
  for (int i = 1; i <= AnalysisBlock::kMaxFoods; ++i) {
    for (int col = 1; col <= 4; ++col) b.foodArray(i, col) = 0.0f;
    b.mealCodes(i) = "";
  }
  b.foodCount = static_cast<float>(r.foods.size());
  for (size_t i = 0; i < r.foods.size(); ++i) c.setFood(static_cast<int>(i) + 1, r.foods[i]);
  // Goes to the first stage that still lacks something: foods without a client lead to the client
  // data, a client without foods to food entry.
  if (r.whole()) return Next::kReports;
  return r.client ? Next::kFoodEntry : Next::kClientData;
}

}  // namespace tov2::analysis
