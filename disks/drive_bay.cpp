/*
 * Draws the drive bay on a copy of the caller's screen and runs its key loop until Esc or F10.
 * Each key goes to one action, which calls Drives, then redraws the parts that may have changed
 * and leaves a line in the message row. Nothing reaches the terminal until the loop waits for its
 * next key, so an action can draw in several steps. The chosen disk and the scroll position are
 * indexes into disks_, so a new list has to be followed by a move.
 */
#include "disks/drive_bay.h"

#include <algorithm>

#include "disks/disk_error.h"
#include "terminal/keys.h"
#include "terminal/screen_routines.h"

namespace tov2 {
namespace {

// The box: rows 5-21, columns 11-70.
constexpr int kTop = 5;
constexpr int kBottom = 21;
constexpr int kLeft = 11;
constexpr int kWidth = 60;
// The frame takes one column on each side. Text starts in column 14 and is padded to kInner - 4 =
// 54, so it ends in column 67 and leaves column 68 for the scroll arrows.
constexpr int kInner = kWidth - 2;
constexpr int kTextCol = kLeft + 3;
constexpr int kDriveRow = 7;  // A:, then B: below it
constexpr int kListRow = 11;
constexpr int kListRows = 6;
constexpr int kNameWidth = 18;
constexpr int kMessageRow = 18;

const std::string kTitle = " DRIVE BAY ";
const std::string kCommands1 = "\x18\x19-Choose disk   A-Insert in A:   B-Insert in B:";
const std::string kCommands2 = "E-Eject   N-New blank disk   ESC-Leave the drive bay";

}  // namespace

void DriveBay::run(const Screen& under) {
  screen_ = under;
  // The names are read here and again after a new disk is made. A disk that vanishes in between
  // stays listed, and inserting it ends in a DiskError.
  disks_ = drives_.disks();
  current_ = 0;
  top_ = 0;
  draw();
  for (;;) {
    std::string k = waitKey();
    if (k == std::string(1, key::kEscape) || k == key::extended(key::kScanF10)) return;
    if (k == key::kUp) {
      move(-1);
    } else if (k == key::kDown) {
      move(1);
    } else if (isLetter(k, 'A')) {
      insertInto('A');
    } else if (isLetter(k, 'B')) {
      insertInto('B');
    } else if (isLetter(k, 'E')) {
      eject();
    } else if (isLetter(k, 'N')) {
      newBlankDisk();
    }
  }
}

std::string DriveBay::waitKey() {
  for (;;) {
    terminal_.show(screen_);
    std::string k = terminal_.readKey();
    // An empty string is no key: the box is shown again and the wait goes on.
    if (!k.empty()) return k;
  }
}

void DriveBay::draw() {
  Screen& s = screen_;
  s.colour(7, 0);
  const std::string rule(kInner, '\xCD');
  s.locate(kTop, kLeft);
  s.print("\xC9" + rule + "\xBB");
  s.locate(kTop, kLeft + (kWidth - static_cast<int>(kTitle.size())) / 2);
  s.colour(0, 7);
  s.print(kTitle);
  s.colour(7, 0);
  for (int row = kTop + 1; row < kBottom; ++row) {
    s.locate(row, kLeft);
    s.print("\xBA" + std::string(kInner, ' ') + "\xBA");
  }
  s.locate(kBottom, kLeft);
  s.print("\xC8" + rule + "\xBC");
  drawDrive(kDriveRow, 'A');
  drawDrive(kDriveRow + 1, 'B');
  s.locate(kListRow - 1, kTextCol);
  s.print("DISKS OF THE WORKSPACE:");
  drawList();
  s.locate(kMessageRow + 1, kTextCol);
  s.print(kCommands1);
  s.locate(kMessageRow + 2, kTextCol);
  s.print(kCommands2);
  message("");
}

void DriveBay::drawDrive(int row, char drive) {
  auto disk = drives_.diskIn(drive);
  screen_.colour(7, 0);
  screen_.locate(row, kTextCol);
  screen_.print(
      padded(std::string("DRIVE ") + drive + ":   " + (disk ? *disk : "(EMPTY)"), kInner - 4));
}

void DriveBay::drawList() {
  Screen& s = screen_;
  auto inA = drives_.diskIn('A');
  auto inB = drives_.diskIn('B');
  for (int i = 0; i < kListRows; ++i) {
    int n = top_ + i;
    s.colour(7, 0);
    s.locate(kListRow + i, kTextCol);
    // Blanked first, as an "IN DRIVE" mark from the last drawing would otherwise stay beside the
    // name.
    s.print(std::string(kInner - 4, ' '));
    s.locate(kListRow + i, kTextCol);
    if (disks_.empty()) {
      if (i == 0) s.print("(NO DISKS)");
      continue;
    }
    if (n >= static_cast<int>(disks_.size())) continue;
    const std::string& name = disks_[n];
    if (n == current_) s.colour(0, 7);
    s.print(padded(" " + name, kNameWidth));
    s.colour(7, 0);
    // An empty drive is a nullopt here, which equals no name.
    if (inA == name) s.print("  IN DRIVE A:");
    if (inB == name) s.print("  IN DRIVE B:");
  }
  // Arrows at the right edge when the list goes on above or below.
  s.locate(kListRow, kLeft + kWidth - 3);
  s.print(top_ > 0 ? "\x18" : " ");
  s.locate(kListRow + kListRows - 1, kLeft + kWidth - 3);
  s.print(top_ + kListRows < static_cast<int>(disks_.size()) ? "\x19" : " ");
}

void DriveBay::message(const std::string& text) {
  screen_.colour(7, 0);
  screen_.locate(kMessageRow, kTextCol);
  // Wipes the previous message, which may be longer; an empty text just clears the row.
  screen_.print(padded("", kInner - 4));
  screen_.locate(kMessageRow, kTextCol);
  screen_.print(text);
}

void DriveBay::move(int by) {
  // With no disks the upper bound below would be -1, under the lower one, which std::clamp does
  // not allow.
  if (disks_.empty()) return;
  current_ = std::clamp(current_ + by, 0, static_cast<int>(disks_.size()) - 1);
  if (current_ < top_) top_ = current_;
  // Scrolls no further than needed: choosing index 6 with top_ 0 makes top_ 1.
  if (current_ >= top_ + kListRows) top_ = current_ - kListRows + 1;
  drawList();
  message("");
}

void DriveBay::insertInto(char drive) {
  if (disks_.empty()) return;
  const std::string& disk = disks_[current_];
  try {
    drives_.insert(drive, disk);
    message("** " + disk + " IS NOW IN DRIVE " + drive + ": **");
  } catch (const DiskError& e) {
    message("\a" + diskErrorMessage(e.kind(), disk));
  }
  // Both drives are drawn again, since inserting a disk takes it out of the other drive.
  drawDrive(kDriveRow, 'A');
  drawDrive(kDriveRow + 1, 'B');
  drawList();
}

void DriveBay::eject() {
  message("< EJECT WHICH DRIVE?  PRESS A OR B >");
  std::string k = waitKey();
  // Esc gives 0 like other keys, so here it cancels the question and does not leave the bay.
  char drive = isLetter(k, 'A') ? 'A' : isLetter(k, 'B') ? 'B' : 0;
  if (!drive) {
    message("");
    return;
  }
  try {
    if (drives_.diskIn(drive)) {
      drives_.eject(drive);
      message(std::string("** DRIVE ") + drive + ": IS NOW EMPTY **");
    } else {
      message(std::string("** DRIVE ") + drive + ": WAS EMPTY **");
    }
  } catch (const DiskError& e) {
    message("\a" + diskErrorMessage(e.kind()));
  }
  drawDrive(kDriveRow, 'A');
  drawDrive(kDriveRow + 1, 'B');
  drawList();
}

void DriveBay::newBlankDisk() {
  try {
    std::string name = drives_.newBlankDisk();
    disks_ = drives_.disks();
    auto at = std::find(disks_.begin(), disks_.end(), name);
    // The list must be fresh before this, as move clamps to its size. With BLANK chosen at 0 and
    // BLANK2 now at 1, it moves by 1. It also clears the message row, so the message comes after
    // it.
    move(static_cast<int>(at - disks_.begin()) - current_);
    message("** NEW BLANK DISK " + name + " **");
  } catch (const DiskError& e) {
    // The user is told why no disk was made, and where the fault lies.
    if (e.kind() == DiskErrorKind::kWriteProtected) {
      message("\a** NO NEW DISK - THE WORKSPACE IS READ-ONLY **");
    } else {
      message("\a** NO NEW DISK - " + upperCase(describe(e.kind())) + " **");
    }
  }
}

}  // namespace tov2
