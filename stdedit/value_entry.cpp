#include "stdedit/value_entry.h"

#include <algorithm>

#include "disks/disk_error.h"
#include "formats/format_error.h"
#include "formats/numbers.h"

namespace tov2::stdedit {
namespace {

constexpr int kLeftRows = 16;  // nutrients 1 to 16 in the left column
constexpr int kLeftName = 10, kLeftValue = 22, kRightName = 50, kRightValue = 62;
constexpr PlacedText kInstructions[] = {
    {22, 1, "Type a value and press RETURN, or"},
    {23, 1, "press RETURN to move the cursor to the next nutrient, or"},
    {24, 1, "enter Q to abort editing."},
};

}  // namespace

bool ValueEntry::enterValues() {
  Screen& s = c_.screen();
  c_.clearRows(22, 24);
  c_.routines.printTexts(kInstructions);
  s.locate(5, 1);
  s.print(std::string(140, ' '));
  drawValues();
  const int n = c_.nutrientCount();
  // Typing stops short of column 80 so that the echo never wraps into the
  // row below.
  for (int i = 1; i <= std::min(kLeftRows, n); ++i) {
    if (!enterValue(i, i + 4, kLeftValue + 1)) return false;
  }
  for (int i = kLeftRows + 1; i <= n; ++i) {
    if (!enterValue(i, i - 12, kRightValue + 1)) return false;
  }
  c_.clearRows(22, 24);
  return true;
}

// One value typed at (row, col) without a prompt: an empty line keeps it,
// Q (or q) alone aborts the editing, anything else is the new value. The old
// value stays in view until typing starts, then its field is blanked, so no
// sign or digit of it stands beside what is typed.
bool ValueEntry::enterValue(int n, int row, int col) {
  Screen& s = c_.screen();
  s.locate(row, col);
  const int field = n <= kLeftRows ? kLeftValue : kRightValue;
  const int fieldEnd = n <= kLeftRows ? kRightName - 1 : kCols - 1;
  std::string line = c_.machine.console.readLine(kCols - col, [&] {
    s.locate(row, field);
    s.print(std::string(static_cast<size_t>(fieldEnd - field + 1), ' '));
    s.locate(row, col);
  });
  if (isLetter(line, 'Q')) return false;
  if (!line.empty()) values_[n - 1] = numericValue(line);
  showValue(n);
  return true;
}

// Shows value n again where it stands, over whatever was typed there; a
// value of the left column also brings back the right column of its row.
void ValueEntry::showValue(int n) {
  Screen& s = c_.screen();
  if (n <= kLeftRows) {
    const int row = n + 4;
    c_.routines.field(row, kLeftValue, kCols - kLeftValue, plainNumber(values_[n - 1]));
    const int right = n + kLeftRows;
    if (right <= c_.nutrientCount()) {
      s.locate(row, kRightName);
      s.print(c_.nutrients[right - 1].shortName);
      s.locate(row, kRightValue);
      s.print(plainNumber(values_[right - 1]));
    }
  } else {
    c_.routines.field(n - 12, kRightValue, kCols - kRightValue, plainNumber(values_[n - 1]));
  }
}

// Row 3 (the maximum age of a subgroup of groups 1 to 3, or the mother's of
// a pregnancy or lactating subgroup when it has one) and the table.
void ValueEntry::drawValues() {
  Screen& s = c_.screen();
  if (t_.maximumAge) {
    s.locate(3, 1);
    s.print("MAXIMUM AGE -" + plainNumber(*t_.maximumAge));
  } else if (t_.mothersAge > 0.0f) {
    s.locate(3, 1);
    s.print("MOTHER'S MAXIMUM AGE -" + plainNumber(t_.mothersAge));
  }
  for (int i = 1; i <= c_.nutrientCount(); ++i) {
    const bool left = i <= kLeftRows;
    const int row = left ? i + 4 : i - 12;
    s.locate(row, left ? kLeftName : kRightName);
    s.print(c_.nutrients[i - 1].shortName);
    s.locate(row, left ? kLeftValue : kRightValue);
    s.print(plainNumber(values_[i - 1]));
  }
}

Answer ValueEntry::ask(const std::string& prompt) { return answerOf(c_.readAfter(23, 1, prompt)); }

Edit ValueEntry::afterEntry() {
  auto help = [&](const std::vector<std::string>& texts) {
    c_.helpPage(t_.helpBar, texts);
    t_.heading();
    drawValues();
  };
  for (;;) {
    Answer again = ask(t_.reenter);
    if (again == Answer::kHelp) {
      help(*t_.reenterHelp);
      continue;
    }
    if (again == Answer::kOther) continue;
    if (again == Answer::kYes) return Edit::kReenter;
    if (again == Answer::kQuit) return Edit::kDropped;

    Answer answer = Answer::kOther;
    while (answer == Answer::kOther || answer == Answer::kHelp) {
      answer = ask(t_.store);
      if (answer == Answer::kHelp) help(*t_.storeHelp);
    }
    if (answer != Answer::kYes) return Edit::kDropped;
    if (store()) return Edit::kStored;
    // Not stored: the values stay as typed and the user may correct them.
  }
}

// Rewrites the header with the counts in memory, then writes the record.
// Both are checked to fit into their records before either is written; a
// refusal or a disk failure is shown and nothing is reported as stored.
bool ValueEntry::store() {
  Screen& s = c_.screen();
  s.locate(23, 1);
  s.print("** STORING THIS DATA **" + std::string(25, ' '));
  c_.machine.console.show();

  StandardHeader header;
  header.number = c_.standard.number;
  header.name = c_.standard.name;
  header.counts = c_.standard.counts;
  SubgroupValues record;
  record.values = values_;
  record.first = t_.first;
  record.mothersAge = t_.mothersAge;

  std::string problem;
  try {
    storeSubgroup(c_.machine.drives, header, t_.record, record);
    c_.routines.completionPause();  // the notice is the user's one sign it was stored
    return true;
  } catch (const FormatError&) {
    problem = "** TOO MANY DIGITS TO FIT THE RECORD -- DATA NOT STORED **";  // nor its extras
  } catch (const DiskError& e) {
    problem = diskErrorMessage(e.kind(), "DATA NOT STORED");
  }
  c_.clearRows(21, 23);
  s.locate(21, 1);
  c_.noticeAndWait(problem);
  c_.clearRows(21, 23);
  return false;
}

}  // namespace tov2::stdedit
