// The client page: one sheet that speaks of the client's own day. The
// practice's heading, the client and the date, the calories eaten against
// the need in one sentence, the bars of the goals and, apart from them, of
// the limits, the findings (what fell short and which of the client's foods
// gave most of it, with foods and servings that close the gap; the limits
// passed and the foods that passed them), each with the practice's message
// on it where there is room, the custom messages chosen, and a note of the
// values the foods lacked.
//
// The page always fits: the findings go on in their rank while their
// paragraphs fit, then the custom messages, then the practice's messages on
// the findings and the good-day or pregnancy message; whatever is left is
// named in one line.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "formats/msgfil.h"
#include "handover/client_findings.h"
#include "handover/totals_note.h"
#include "printing/typeset_page.h"

namespace tov2::advice {

struct ClientPageParts {
  std::vector<std::string> heading;
  std::string client;
  std::string date;
  std::string standardName;
  float eaten = 0;
  float recommended = 0;
  std::vector<ChartBar> goals;
  std::vector<ChartBar> limits;
  std::vector<Finding> findings;  // ranked
  // Nutrient n's name as the names file gives it ("VITAMIN B6"), and its unit
  // ("MG", "MCG", "G", "IU"; "KCAL" for calories).
  std::function<std::string(int)> nutrientName;
  std::function<std::string(int)> unit;
  const std::array<MessageLines, kMessageCount>* messages = nullptr;
  std::vector<int> custom;  // custom messages chosen, 30 to 34
  bool pregnantOrLactating = false;
  std::string note;  // the values the foods lacked, "" for none
};

// The page within `lines` printed lines (heading and client lines must fit).
TypesetPage clientPage(const ClientPageParts& parts, int lines);

// The page as the line printer prints it: lines of at most 80 characters.
std::vector<std::string> printedLines(const TypesetPage& page);

// The paragraph of one finding, without its message.
TypesetParagraph findingParagraph(const Finding& f, const ClientPageParts& parts);

// "We had no value of vitamin B6 for 3 of your foods and of zinc for 1: their
// totals may be higher than shown."; "" for none.
std::string missingValuesNote(const std::vector<MissingValues>& missing,
                              const std::function<std::string(int)>& nutrientName);

// "vitamin B6" of "VITAMIN B6": a name in a sentence.
std::string inSentence(const std::string& nutrientName);

}  // namespace tov2::advice
