// A page laid out by what it says rather than by columns: the client page
// that a port drawing its own type (the PDF port) sets in proportional type
// with a real bar chart, and that the line printer prints from the same parts.
#pragma once

#include <string>
#include <vector>

namespace tov2 {

struct ChartBar {
  std::string name;
  float percent = 0;  // of the standard (a goal) or of the most for a day (a limit)
  bool operator==(const ChartBar&) const = default;
};

struct TypesetParagraph {
  std::string title;               // set in bold
  std::string text;                // runs on after the title
  std::vector<std::string> lines;  // the practice's own lines (a message), kept as written
  bool operator==(const TypesetParagraph&) const = default;
};

struct TypesetPage {
  std::vector<std::string> heading;  // the practice's lines, centred
  std::string client;
  std::string date;
  std::string intro;  // a sentence under the client's line
  std::string goalsTitle;
  std::vector<ChartBar> goals;  // 100 % is the standard
  std::string limitsTitle;
  std::vector<ChartBar> limits;  // 100 % is the most for a day
  std::vector<TypesetParagraph> paragraphs;
  std::vector<std::string> notes;  // small print at the foot
  bool operator==(const TypesetPage&) const = default;
};

enum class PaperSize { kLetter, kA4 };

}  // namespace tov2
