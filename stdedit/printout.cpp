#include "stdedit/printout.h"

#include "formats/numbers.h"
#include "rda/standards.h"

namespace tov2::stdedit {
namespace {

constexpr int kTableLines = 8;
const std::string kNothingStored = "* NO VALUES STORED *";

// Line r holds nutrients r, r + 8, r + 16 and r + 24, as far as they exist.
void printValueTable(EditorContext& c, PrintJob& job, const StandardValueSet& values) {
  const int n = c.nutrientCount();
  for (int r = 1; r <= kTableLines; ++r) {
    std::string line;
    for (int i = r; i <= n; i += kTableLines) {
      line += c.nutrients[i - 1].shortName + maskedNumber("#####.#", values[i - 1]) + "  ";
    }
    job.line(line);
  }
}

}  // namespace

void printStandard(EditorContext& c, PrintJob& job, int16_t standard,
                   const StandardHeader& header) {
  const Drives& drives = c.machine.drives;
  job.line("Name of standard ---> " + header.name);
  job.line("");
  if (standard == kUsRdaStandard) {
    for (int k = 1; k <= 2; ++k) {
      const long record = k == 1 ? kLowProteinRecord : kHighProteinRecord;
      job.line("< " + c.proteinNames[k - 1] + " quality protein values >");
      if (subgroupStored(drives, standard, record)) {
        printValueTable(c, job, readSubgroup(drives, standard, record, c.nutrientCount()).values);
      } else {
        job.line(kNothingStored);
      }
      job.line("");
    }
    job.end();
    return;
  }

  // The lower age of a range is the maximum age printed before it; the
  // female ranges start again where the infant/child ranges ended.
  float lowerAge = 0.0f;
  float lastInfantAge = 0.0f;
  for (int g = 1; g <= kStandardGroups; ++g) {
    const int count = header.counts[g - 1];
    if (count == 0) continue;
    job.line("< " + c.groupNames[g - 1] + " >");
    for (int k = 1; k <= count; ++k) {
      if (g == 3 && k == 1) lowerAge = lastInfantAge;
      const long record = subgroupRecord(header, g, k);
      job.line("");
      // A standard is stored subgroup by subgroup; one not stored yet has no
      // values to print, and the printout goes on with the next.
      if (!subgroupStored(drives, standard, record)) {
        job.line(kNothingStored);
        job.line("");
        continue;
      }
      const SubgroupValues sub = readSubgroup(drives, standard, record, c.nutrientCount());
      if (g <= 3) {
        job.line("* From" + plainNumber(lowerAge) + "to" + plainNumber(sub.first) + "years *");
        lowerAge = sub.first;
        if (g == 1) lastInfantAge = sub.first;
      } else {
        job.line(sub.first == kDirectValues ? "* DIRECT VALUES *" : "* ADJUSTMENT VALUES *");
        if (sub.mothersAge > 0.0f) {
          job.line("* Mothers up to" + plainNumber(sub.mothersAge) + "years *");
        }
      }
      printValueTable(c, job, sub.values);
      job.line("");
    }
  }
  job.end();
}

}  // namespace tov2::stdedit
