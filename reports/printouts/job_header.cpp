/*
 * Prints the heading that opens a print job, reading the analysis block without changing it. After
 * the heading lines, name and date, the standard decides the rest: the RDA gets the personal data
 * with the kind of data worked into its last lines, and another standard gets a single "DATA FOR:"
 * line.
 */
#include "reports/printouts/job_header.h"

#include <algorithm>

#include "handover/codes.h"
#include "rda/standards.h"

namespace tov2::reports {
namespace {

void personalData(PrintJob& job, const AnalysisBlock& a) {
  job.text("     AGE    -").number(a.age).lineEnd();

  job.text("     HEIGHT -");
  if (a.heightUnit == kMetricUnit) {
    job.number(a.heightCentimetres).text("CM    ");
  } else {
    job.number(a.heightInches).text("INCHES");
  }
  job.blanks(10);
  if (a.sex == kFemale) {
    job.text("SEX - FEMALE").blanks(16);
  } else {
    // Both branches fill 28 columns (12 + 16 or 11 + 17), which keeps "DATA FOR:" in place.
    job.text(" SEX - MALE").blanks(17);
  }
  job.text("DATA FOR:").lineEnd();

  job.text("     WEIGHT -");
  if (a.weightUnit == kMetricUnit) {
    job.number(a.weightB).text("KG ");
  } else {
    job.number(a.weightA).text("LBS");
  }
  job.at(35).text(" ");
  // State and padding together take 28 columns, as in 8 + 20 for "PREGNANT". "1 RECIPE" starts one
  // column further left than the other two kinds.
  int pad = 28;
  if (a.pregnancyState == kPregnant) {
    job.text("PREGNANT");
    pad = 20;
  } else if (a.pregnancyState == kLactating) {
    job.text("LACTATING");
    pad = 19;
  }
  if (a.dataForType == kRecipe) {
    job.blanks(pad - 1).text("1 RECIPE");
  } else if (a.dataForType == kMeal) {
    job.blanks(pad).text("1 MEAL");
  } else {
    job.blanks(pad).text("1 DAY");
  }
  job.lineEnd();
}

}  // namespace

void printJobHeader(PrintJob& job, const AnalysisBlock& a) {
  job.lineEnd();
  const int headings = std::clamp<int>(a.headingCount, 0, a.headingLines.maxIndex());
  for (int i = 1; i <= headings; ++i) job.at(20).text(a.headingLines(i)).lineEnd();
  job.lineEnd();
  job.text("     NAME   - ").text(a.clientName);
  // Name and blanks fill 51 columns, so a name of 51 characters is followed directly by the date.
  job.blanks(51 - static_cast<int>(a.clientName.size())).text(a.dateText.substr(0, 15)).lineEnd();
  if (a.standardNumber == kRdaStandard) {
    personalData(job, a);
  } else {
    job.lineEnd();
    const char* kind = a.dataForType == kRecipe ? "RECIPE"
                       : a.dataForType == kMeal ? "MEAL"
                                                : "DAY";
    job.text("     DATA FOR:  ").text(kind).lineEnd().lineEnd();
  }
}

}  // namespace tov2::reports
