// The value entry screen of a subgroup or protein set (two columns of
// nutrients, typed one by one), the re-enter and store prompts after it, and
// the storing of the record.
#include <algorithm>

#include "common/disk_error.h"
#include "common/format_error.h"
#include "common/numbers.h"
#include "stdedit/standards_editor.h"

namespace tov2::stdedit {
namespace {

constexpr int kLeftRows = 16;  // nutrients 1 to 16 in the left column
constexpr int kLeftName = 10, kLeftValue = 22, kRightName = 50, kRightValue = 62;

}  // namespace

int StandardsEditor::nutrientCount() const {
  return std::min(static_cast<int>(nutrients_.size()), kStandardValues);
}

bool StandardsEditor::enterValues() {
  Screen& s = screen();
  clearRows(22, 24);
  s.locate(22, 1);
  s.print("Type a value and press RETURN, or");
  s.locate(23, 1);
  s.print("press RETURN to move the cursor to the next nutrient, or");
  s.locate(24, 1);
  s.print("enter Q to abort editing.");
  s.locate(5, 1);
  s.print(std::string(140, ' '));
  drawValueScreen();
  const int n = nutrientCount();
  // Typing stops short of column 80 so that the echo never wraps into the
  // row below.
  for (int i = 1; i <= std::min(kLeftRows, n); ++i) {
    if (!enterValue(i, i + 4, kLeftValue + 1)) return false;
  }
  for (int i = kLeftRows + 1; i <= n; ++i) {
    if (!enterValue(i, i - 12, kRightValue + 1)) return false;
  }
  clearRows(22, 24);
  return true;
}

// One value typed at (row, col) without a prompt: an empty line keeps it,
// Q (or q) alone aborts the editing, anything else is the new value. The old
// value stays in view until typing starts, then its field is blanked, so no
// sign or digit of it stands beside what is typed.
bool StandardsEditor::enterValue(int n, int row, int col) {
  Screen& s = screen();
  s.locate(row, col);
  const int field = n <= kLeftRows ? kLeftValue : kRightValue;
  const int fieldEnd = n <= kLeftRows ? kRightName - 1 : kCols - 1;
  std::string line = m_.console.readLine(kCols - col, [&] {
    s.locate(row, field);
    s.print(std::string(static_cast<size_t>(fieldEnd - field + 1), ' '));
    s.locate(row, col);
  });
  if (isWhole(line, 'Q')) return false;
  if (!line.empty()) values_[n - 1] = numericValue(line);
  showValue(n);
  return true;
}

// Shows value n again where it stands, over whatever was typed there; a
// value of the left column also brings back the right column of its row.
void StandardsEditor::showValue(int n) {
  Screen& s = screen();
  if (n <= kLeftRows) {
    const int row = n + 4;
    s.locate(row, kLeftValue);
    s.print(std::string(kCols - kLeftValue, ' '));
    s.locate(row, kLeftValue);
    s.print(plainNumber(values_[n - 1]));
    const int right = n + kLeftRows;
    if (right <= nutrientCount()) {
      s.locate(row, kRightName);
      s.print(nutrients_[right - 1].shortName);
      s.locate(row, kRightValue);
      s.print(plainNumber(values_[right - 1]));
    }
  } else {
    const int row = n - 12;
    s.locate(row, kRightValue);
    s.print(std::string(kCols - kRightValue, ' '));
    s.locate(row, kRightValue);
    s.print(plainNumber(values_[n - 1]));
  }
}

// Row 3 (the maximum age of a subgroup of groups 1 to 3) and the table.
void StandardsEditor::drawValueScreen() {
  Screen& s = screen();
  if (!editingProtein_ && group_ <= 3) {
    s.locate(3, 1);
    s.print("MAXIMUM AGE -" + plainNumber(firstItem_));
  }
  for (int i = 1; i <= nutrientCount(); ++i) {
    const bool left = i <= kLeftRows;
    const int row = left ? i + 4 : i - 12;
    s.locate(row, left ? kLeftName : kRightName);
    s.print(nutrients_[i - 1].shortName);
    s.locate(row, left ? kLeftValue : kRightValue);
    s.print(plainNumber(values_[i - 1]));
  }
}

void StandardsEditor::showSubgroupValues() {
  subgroupBar();
  drawValueScreen();
}

StandardsEditor::Answer StandardsEditor::ask(const std::string& prompt) {
  return answerOf(readAfter(23, 1, prompt));
}

// The re-enter prompt, then (on N) the store prompt. kReenter: the user wants
// to type the values again; kStored: the record is on the disk; kDropped: the
// entry is given up.
StandardsEditor::Edit StandardsEditor::afterEntry(const EntryPrompts& p) {
  for (;;) {
    Answer again = ask(p.reenter);
    if (again == Answer::kHelp) {
      helpPage(p.helpBar, *p.reenterHelp);
      (this->*p.showValues)();
      continue;
    }
    if (again == Answer::kOther) continue;
    if (again == Answer::kYes) return Edit::kReenter;
    if (again == Answer::kQuit) return Edit::kDropped;

    Answer store = Answer::kOther;
    while (store == Answer::kOther || store == Answer::kHelp) {
      store = ask(p.store);
      if (store == Answer::kHelp) {
        helpPage(p.helpBar, *p.storeHelp);
        (this->*p.showValues)();
      }
    }
    if (store != Answer::kYes) return Edit::kDropped;
    if (storeData()) return Edit::kStored;
    // Not stored: the values stay as typed and the user may correct them.
  }
}

// Rewrites the header with the counts in memory, then writes the record of
// the subgroup (or protein set). Both are checked to fit into their records
// before either is written; a refusal or a disk failure is shown and nothing
// is reported as stored.
bool StandardsEditor::storeData() {
  Screen& s = screen();
  s.locate(23, 1);
  s.print("** STORING THIS DATA **" + std::string(25, ' '));
  m_.console.show();

  StandardHeader header;
  header.number = standardNumber_;
  header.name = standardName_;
  header.counts = counts_;
  SubgroupValues record;
  record.values = values_;
  long number = 0;
  if (editingProtein_) {
    record.first = 0.0f;  // carries no meaning in a protein set
    number = protein_ == 1 ? kLowProteinRecord : kHighProteinRecord;
  } else {
    record.first = firstItem_;
    number = subgroupRecord(header, group_, subgroup_);
  }

  std::string problem;
  try {
    storeSubgroup(m_.drives, header, number, record);
    routines_.completionPause();  // the notice is the user's one sign it was stored
    return true;
  } catch (const FormatError&) {
    problem = "** TOO MANY DIGITS TO FIT THE RECORD -- DATA NOT STORED **";
  } catch (const DiskError& e) {
    problem = diskErrorMessage(e.kind(), "DATA NOT STORED");
  }
  clearRows(21, 23);
  s.locate(21, 1);
  noticeAndWait(problem);
  clearRows(21, 23);
  return false;
}

}  // namespace tov2::stdedit
