// Diet record files: an analysis as plain text, one "key = value" a line,
// "#" starting a comment, keys in any case. The client keys (client, date,
// data-for, age, sex, pregnancy, height, weight, activity, standard,
// protein) come all together or not at all; "leave-out" names nutrients not
// used; each "food" line is a code, servings (or grams: "150 g") and an
// optional meal code.
// Every value passes the checks of the client data screen.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/client_data.h"
#include "handover/shared_block.h"
#include "system/diet_records.h"

namespace tov2::analysis {

struct DietRecord {
  std::optional<ClientData> client;  // when the file gives the client data
  std::optional<std::vector<int16_t>> leaveOut;
  std::vector<FoodLine> foods;

  // Client data, standard and at least one food: the output stage can start.
  bool whole() const { return client.has_value() && !foods.empty(); }
};

struct DietRecordError {
  int line = 0;  // 0: about the file as a whole (a key it lacks)
  std::string reason;
  // "LINE 3: UNKNOWN KEY "COLOUR"".
  std::string text() const;
};

// What a diet record check needs to know of the system as it stands.
struct DietRecordContext {
  std::array<bool, kStandards> standards{};  // which standard files exist
  int nutrientCount = 0;
  std::string today;  // the date of a file that gives none
  // "" when a food code may be taken, else why not (a code past the last
  // food of the disk in the data drive).
  std::function<std::string(float code)> foodProblem;
  // The weight of a food's serving in grams, 0 when not known (an amount in
  // grams, "food = 1001 150 g", needs it).
  std::function<float(float code)> servingGrams;
};

struct DietRecordReading {
  DietRecord record;
  std::vector<DietRecordError> errors;  // in line order; none: the record may be used
};

DietRecordReading readDietRecord(const std::string& text, const DietRecordContext& context);

// The diet record of the analysis in the block: client data, the nutrients
// left out and the foods.
std::string dietRecordText(const AnalysisBlock& block);

// A name for a diet record in the workspace's diets/ folder: 1 to 30
// letters, digits, ".", "-" and "_", not beginning with "." (nothing that
// could reach outside the folder).
bool isDietRecordName(const std::string& name);
// The stored diet record a user names: NAME itself, else NAME.diet; "" for
// none.
std::string dietRecordNamed(const DietRecords& diets, const std::string& name);

}  // namespace tov2::analysis
