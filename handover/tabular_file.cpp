/*
 * Builds the nutrient table from the analysis block, lays it out in fixed columns and reads the
 * same layout back. Headings and rows are made by one pair of functions, through ColumnLines,
 * which breaks a line when a text has run past the next column. The reader finds values by column
 * number and knows those breaks, so a column or mask changed on the writing side must be changed
 * in readRow and readTabularFile as well. Numbers come back only as exactly as their masks show
 * them.
 */
#include "handover/tabular_file.h"

#include <cmath>

#include "formats/format_error.h"
#include "formats/numbers.h"

namespace tov2 {
namespace {

constexpr char kSmallAmount[] = "#######.###";
constexpr char kAmount[] = "#########.#";
constexpr char kPercent[] = "####_%";
constexpr char kNoValue[] = "--";
constexpr char kNamePrefix[] = "NAME   - ";
constexpr char kDatePrefix[] = "DATE   - ";
constexpr char kCostPrefix[] = "TOTAL COST - ";
constexpr size_t kDateWidth = 15;

// Text laid out by the printer's column rule, line by line.
class ColumnLines {
 public:
  ColumnLines& text(const std::string& t) {
    lines_.back() += t;
    return *this;
  }
  // Column n has n - 1 characters before it. A name of 15 characters still leaves room for column
  // 16; one of 16 does not, and the line after it starts with 15 blanks.
  ColumnLines& at(int column) {
    const size_t before = static_cast<size_t>(column - 1);
    if (lines_.back().size() > before) lines_.emplace_back();
    lines_.back().resize(before, ' ');
    return *this;
  }
  // Moves the lines out, so the object is spent afterwards; callers need std::move to get at them.
  std::vector<std::string> lines() && { return std::move(lines_); }

 private:
  std::vector<std::string> lines_{std::string()};
};

// Both masks are 11 characters wide, so the choice moves the decimal point but not the columns:
// 9.5 gets three decimals, 10 gets one.
std::string amount(float value) {
  return maskedNumber(value < 10.0f ? kSmallAmount : kAmount, value);
}

// Characters from..to (counted from 1) of a line, blanks at both ends cut.
std::string field(const std::string& line, size_t from, size_t to) {
  if (line.size() < from) return "";
  std::string s = line.substr(from - 1, to - from + 1);
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A number printed by a mask, "%" first when it was too wide for it.
bool maskedValue(std::string text, float& value) {
  if (!text.empty() && text.front() == '%') text.erase(0, 1);
  // The number must take up the whole text: "%12345" gives 12345, while "12X" is refused.
  return !text.empty() && scanDecimal(text, value) == text.size();
}

class TabularReader {
 public:
  explicit TabularReader(std::string bytes) : bytes_(std::move(bytes)) {
    if (!bytes_.empty() && !bytes_.ends_with("\r\n")) fail("NO LINE END");
  }

  bool atEnd() const { return at_ >= bytes_.size(); }
  std::string line(const char* problem) {
    if (atEnd()) fail(problem);
    // The search can't fail: the constructor has made sure that the bytes end with CR LF, and at_
    // stands before that end.
    const size_t end = bytes_.find("\r\n", at_);
    std::string l = bytes_.substr(at_, end - at_);
    at_ = end + 2;
    return l;
  }
  // The text after `prefix` of the next line.
  std::string after(const std::string& prefix, const char* problem) {
    std::string l = line(problem);
    if (!l.starts_with(prefix)) fail(problem);
    return l.substr(prefix.size());
  }
  void empty(const char* problem) {
    if (!line(problem).empty()) fail(problem);
  }
  [[noreturn]] void fail(const std::string& problem) const {
    throw FormatError(kTabularFile, problem);
  }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

TabularRow readRow(TabularReader& in) {
  constexpr char kBad[] = "BAD TABLE ROW";
  std::string l = in.line(kBad);
  TabularRow row;
  // An amount ends in column 33, so a shorter line can only be a name. The row then goes on in the
  // next line, whose first 15 columns must be blank.
  if (l.size() < 33) {  // a long name on a line of its own
    row.name = field(l, 1, l.size());
    l = in.line(kBad);
    if (!field(l, 1, 15).empty()) in.fail(kBad);
  } else {
    row.name = field(l, 1, 15);
  }
  row.unit = field(l, 16, 22);
  if (!maskedValue(field(l, 23, 33), row.amount)) in.fail(kBad);
  // The first "--" fills columns 49 and 50 and the second starts at 67, which leaves 16 blanks
  // between them. The row keeps its defaults, -1 and 0 percent.
  if (field(l, 34, l.size()) == std::string(kNoValue) + std::string(16, ' ') + kNoValue) return row;
  // Both signs have to go: "%12345%" loses the last "%" here and the first, the overflow mark, in
  // maskedValue, which leaves 12345.
  std::string percent = field(l, 65, l.size());  // wider when it overflowed its mask
  if (percent.ends_with('%')) percent.pop_back();
  if (!maskedValue(field(l, 40, 50), row.standardValue) || !maskedValue(percent, row.percent)) {
    in.fail(kBad);
  }
  return row;
}

}  // namespace

std::string nutrientUnit(const std::string& shortName) {
  // Going down from the right finds the last "(" first. A name of fewer than 4 characters never
  // enters the loop.
  for (size_t position = std::min<size_t>(9, shortName.size()); position >= 4; --position) {
    if (shortName[position - 1] == '(') return shortName.substr(position - 1);
  }
  return "";
}

TabularTable tabularTableOf(const AnalysisBlock& a) {
  TabularTable table;
  table.standardName = a.standardName;
  // The arrays must have been dimensioned, and the count may be at most 32, or the subscripts
  // throw std::out_of_range.
  for (int n = 1; n <= a.nutrientCount; ++n) {
    if (a.analysisNutrientFlags(n) == 1) continue;
    TabularRow row;
    row.name = a.nutrientNames(n, 1);
    row.unit = nutrientUnit(a.nutrientNames(n, 2));
    row.amount = a.nutrientTotals(n);
    // Stays -1 when the standard has no value, and the percent then stays 0. Otherwise a fraction
    // of 0.456 becomes 45, not 46.
    row.standardValue = a.standardValues(n);
    // The whole part as a number, not as an integer of the system: a tiny
    // standard value can put the percent past 32767, and the percent field
    // then shows its true figure in the mask's overflow form.
    if (row.standardValue != -1.0f) row.percent = std::floor(a.standardFractions(n) * 100.0f);
    table.rows.push_back(row);
  }
  return table;
}

std::vector<std::string> tabularHeadingLines(const std::string& standardName) {
  ColumnLines out;
  out.text("NUTRIENT").at(16).text("UNIT").at(28).text("AMOUNT");
  // " STANDARD" adds 9 characters from column 41 on, so a standard name of up to 10 characters
  // leaves column 60 free. With a longer one the last heading goes to a second line.
  out.at(41).text(standardName + " STANDARD").at(60).text("%" + standardName + " CONSUMED");
  return std::move(out).lines();
}

std::vector<std::string> tabularRowLines(const TabularRow& row) {
  ColumnLines out;
  out.text(row.name).at(16).text(row.unit).at(23).text(amount(row.amount));
  if (row.standardValue == -1.0f) {
    out.at(49).text(kNoValue).at(67).text(kNoValue);
  } else {
    out.at(40).text(amount(row.standardValue)).at(65).text(maskedNumber(kPercent, row.percent));
  }
  return std::move(out).lines();
}

std::string tabularFileBytes(const TabularFile& file) {
  std::string out;
  auto line = [&out](const std::string& l) { out += l + "\r\n"; };
  line("");
  line(kNamePrefix + file.clientName);
  // Only the date is cut; a longer date text therefore doesn't read back as it was given.
  line(kDatePrefix + file.dateText.substr(0, kDateWidth));
  line("");
  line(kCostPrefix + maskedNumber("###.##", file.totalCost));
  line("");
  for (const std::string& l : tabularHeadingLines(file.table.standardName)) line(l);
  line("");
  for (const TabularRow& row : file.table.rows) {
    for (const std::string& l : tabularRowLines(row)) line(l);
  }
  return out;
}

void writeTabularFile(Drives& drives, const TabularFile& file) {
  drives.rewrite(kTabularFile, tabularFileBytes(file));
}

TabularFile readTabularFile(const Drives& drives) {
  TabularReader in(drives.read(kTabularFile));
  TabularFile file;
  in.empty("NO NAME LINE");
  file.clientName = in.after(kNamePrefix, "NO NAME LINE");
  file.dateText = in.after(kDatePrefix, "NO DATE LINE");
  in.empty("NO TOTAL COST");
  // The mask pads small costs with blanks on the left, which field cuts off before the number is
  // scanned.
  if (!maskedValue(field(in.after(kCostPrefix, "NO TOTAL COST"), 1, 80), file.totalCost)) {
    in.fail("NO TOTAL COST");
  }
  in.empty("NO COLUMN HEADING");
  // The 8 characters of "NUTRIENT" are gone from this text, so column 41 is at index 32. A "
  // STANDARD" found right there means an empty standard name.
  std::string heading = in.after("NUTRIENT", "NO COLUMN HEADING");
  const size_t nameEnd = heading.find(" STANDARD");
  if (heading.size() < 33 || nameEnd == std::string::npos || nameEnd < 32) {
    in.fail("NO COLUMN HEADING");
  }
  file.table.standardName = heading.substr(32, nameEnd - 32);  // column 41 on
  std::string l = in.line("NO COLUMN HEADING");
  // A second heading line is passed over unchecked, but the empty line must follow it before the
  // rows begin.
  if (!l.empty()) l = in.line("NO COLUMN HEADING");  // the heading went on below
  if (!l.empty()) in.fail("NO COLUMN HEADING");
  while (!in.atEnd()) file.table.rows.push_back(readRow(in));
  return file;
}

}  // namespace tov2
