// The steps of the printout run that print the tabular printout, the energy
// analyzer printout, the list of foods and the sequence printouts, and write
// TABULAR.DAT.
#include "reports/foods_analyzed_printout.h"
#include "reports/report_writer.h"
#include "reports/sequence_printouts.h"
#include "reports/tabular_printout.h"

namespace tov2::reports {

void ReportWriter::tabularPrintout() { printTabular(*job_, a_); }

void ReportWriter::energyAnalyzerPrintout() { printEnergyAnalyzer(*job_, a_); }

void ReportWriter::writeTabularFile() {
  try {
    tov2::writeTabularFile(m_.drives, tabularFileOf(a_));
  } catch (const DiskError& e) {
    // The table is on paper; a disk that refuses the file (full, write
    // protected) is reported and the run goes on.
    reportDiskFailure(e, "TABULAR.DAT NOT STORED");
    showPrinting();
  }
}

void ReportWriter::listOfFoodsPrintout() { printFoodsAnalyzed(*job_, a_); }

void ReportWriter::sequencePrintouts() {
  SequencePrintouts(m_.console, routines_, *job_, a_).run();
  showPrinting();
}

}  // namespace tov2::reports
