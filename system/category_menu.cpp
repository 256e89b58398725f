/*
 * Loads the spare category names, turning a read failure into a notice on the screen, and paints
 * the two-column category menu. The highlight is kept by repainting single entries: move()
 * restores the old one before it steps to the new one, so draw() must have put the menu on the
 * screen first.
 */
#include "system/category_menu.h"

#include "disks/disk_error.h"
#include "formats/format_error.h"

namespace tov2 {

std::optional<std::vector<std::string>> spareNamesOrReport(const Drives& drives,
                                                           ScreenRoutines& routines) {
  std::string message;
  try {
    return readSpareNames(drives);
  } catch (const DiskError& e) {
    message = diskErrorMessage(e.kind(), "SPARE CATEGORY NAMES NOT READ");
  } catch (const FormatError& e) {
    message = e.message();
  }
  routines.titleBar();
  routines.failureNotice(5, message);
  return std::nullopt;
}

std::vector<std::string> startUpSpareNames(const Drives& drives, ScreenRoutines& routines) {
  return spareNamesOrReport(drives, routines).value_or(std::vector<std::string>{});
}

void CategoryMenu::draw() {
  for (int k = 1; k <= kCategories; ++k) drawCategory(k, false);
  current_ = 1;
  drawCategory(current_, true);
}

bool CategoryMenu::move(const std::string& key) {
  ListKey k = decodeListKey(key);
  if (k.kind != ListKey::kUp && k.kind != ListKey::kDown) return false;
  drawCategory(current_, false);
  current_ += k.kind == ListKey::kDown ? 1 : -1;
  // Down from 32 gives 33 and wraps to 1; up from 1 gives 0 and wraps to 32.
  if (current_ > kCategories) current_ = 1;
  if (current_ < 1) current_ = kCategories;
  drawCategory(current_, true);
  return true;
}

void CategoryMenu::drawCategory(int k, bool highlighted) {
  // Category 17 lands on row 17 - 14 = 3, level with category 1.
  int row = k <= 16 ? k + 2 : k - 14;
  int col = k <= 16 ? 10 : 50;
  Screen& s = routines_.screen();
  s.locate(row, col);
  if (highlighted) routines_.highlightColours();
  s.print(table_[k - 1].displayName);
  routines_.normalColours();
  // Printing moved the cursor on; it goes back so that it rests on the entry drawn last.
  s.locate(row, col);
}

}  // namespace tov2
