// The spreadsheet printout: a heading with the nutrient column names and the
// standard's values, each food's line and values as the food loop reads it,
// and the totals. Values print in 10-character fields, one per nutrient in
// use, 8 fields to a printer line.
#pragma once

#include <string>
#include <vector>

#include "handover/shared_block.h"
#include "printing/print_job.h"

namespace tov2::reports {

// The field of amount v: in the standard row -1 is 10 blanks, in the other
// rows a negative amount is the no-data text; 0 is "       0.0"; then value
// mask A below 0.001, B below 10, C from 10 up, always as wide as the mask
// (an amount the mask cannot hold takes mask C, or fewer digits).
std::string valueField(const AnalysisBlock& a, float v, bool standardRow);

void printSpreadsheetHeading(PrintJob& job, const AnalysisBlock& a);
// The names row alone (a blank and the short name of each nutrient in use),
// and the rule of 80 "-" under it.
void printNamesRow(PrintJob& job, const AnalysisBlock& a);
// A row of amounts of the nutrients in use (value field rule), `values`
// holding nutrients 1 to N as elements 1 to N; the averaged printout's row.
void printAmountsRow(PrintJob& job, const AnalysisBlock& a, const std::vector<float>& values);
void printSpreadsheetFood(PrintJob& job, const AnalysisBlock& a, int i);
void printSpreadsheetTotals(PrintJob& job, const AnalysisBlock& a);

}  // namespace tov2::reports
