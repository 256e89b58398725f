// The screens of ANALYSIS, each in the file named after it. A screen keeps
// the state only it uses and reaches the rest through the context; those
// that lead on say where the analysis goes next.
#pragma once

#include <optional>

#include "analysis/analysis_context.h"
#include "analysis/client_data.h"

namespace tov2::analysis {

// options_menu.cpp: new analysis, load a diet record, back to the master
// options.
Next optionsMenu(AnalysisContext& context);

// client_data_screen.cpp: the client's data, then the standard, the energy
// analyzer when asked for, and the nutrients in use.
Next clientDataScreen(AnalysisContext& context);

// standard_choice.cpp: the dietary standard (and for the U.S.RDA the
// protein quality), asked until one gives values for the client; the client
// data and the standard then go into the block.
void standardChoice(AnalysisContext& context, ClientData& client);

// another_analysis.cpp: the client of the last analysis again.
Next anotherAnalysis(AnalysisContext& context);

// energy_analyzer_screen.cpp: the question on `row`, and the screen of the
// day's activities with its results.
bool askEnergyAnalyzer(AnalysisContext& context, int row);
void energyAnalyzerScreen(AnalysisContext& context);

// nutrient_screen.cpp: the nutrients left out of the analysis.
void nutrientScreen(AnalysisContext& context);

// food_list.cpp: the foods of the analysis, by code or found by name.
Next foodList(AnalysisContext& context);

// food_finding.cpp: the find screen (F) of the food list; the code of the
// food found when it may be taken (else why not is on the message row).
std::optional<float> findFood(AnalysisContext& context);

// diet_record_load.cpp: a diet record by its name, or one handed over.
Next loadDietRecord(AnalysisContext& context);
Next useDietRecord(AnalysisContext& context, const DietRecordFile& file);

// diet_record_store.cpp: the analysis stored as a diet record, asked on
// row 21.
void storeDietRecord(AnalysisContext& context);

}  // namespace tov2::analysis
