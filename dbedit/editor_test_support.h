// What the tests of the data base editor share: a test machine with the
// seed workspace (program disk in A:, a fresh data disk 2 in B:, 24
// nutrients), helpers to set a data disk's CONFILE and to run the editor.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "dbedit/data_base_editor.h"
#include "formats/foodbase.h"
#include "formats/nutrients.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/test_machine.h"

namespace tov2::dbedit {

// A screen row (trailing blanks removed) with each text at its column.
inline std::string laidOut(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string row;
  for (const auto& [col, text] : texts) {
    row.resize(static_cast<size_t>(col - 1), ' ');
    row += text;
  }
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

class EditorTest : public ::testing::Test {
 protected:
  testing::TestMachine t;

  // Writes identity (x, o) and the count m of the current file into the
  // CONFILE of `disk` (put into the data drive for it, then the drive is as
  // it was).
  void setControlFile(const std::string& disk, float x, float o, float m) {
    auto before = t.drives.diskIn('B');
    t.drives.insert('B', disk);
    DiskIdentity id{x, o};
    writeDiskIdentity(t.drives, "B:", id);
    writeFoodsInFile(t.drives, "B:", id, m);
    if (before && *before != disk) t.drives.insert('B', *before);
  }
  // The count record 1 + k of a disk's CONFILE, as its number text.
  std::string countRecord(const std::string& disk, int k) {
    std::string bytes = t.fileBytes(disk, "CONFILE").substr(16u * static_cast<size_t>(k), 16);
    return bytes.substr(0, bytes.find('\r'));
  }
  // Record 1 of a disk's CONFILE up to the line end of its second item.
  std::string identityRecord(const std::string& disk) {
    std::string bytes = t.fileBytes(disk, "CONFILE").substr(0, 16);
    return bytes.substr(0, bytes.find('\n', bytes.find('\n') + 1) + 1);
  }
  // A NUTRIENT of 20 nutrients on the program disk, short names "NUTR01..."
  // to "NUTR20...".
  void writeTwentyNutrients() {
    NutrientNames twenty;
    for (int k = 1; k <= 20; ++k) {
      std::string n = (k < 10 ? "0" : "") + std::to_string(k);
      twenty.push_back({"NUTRIENT " + n, "NUTR" + n + "..."});
    }
    writeNutrients(t.drives, twenty);
  }
  // The stored food of a code on a workspace disk.
  FoodRecord storedFood(const std::string& disk, float code) {
    FoodPlace p = foodPlace(code);
    std::string bytes = t.fileBytes(disk, foodFileName(p.file));
    size_t at = static_cast<size_t>(p.record - 1) * kFoodRecordLength;
    return foodFromRecord(at < bytes.size() ? bytes.substr(at, kFoodRecordLength) : "");
  }
  std::string run() {
    DataBaseEditor editor(t.machine);
    return testing::runUntilHandOver(editor);
  }
  // True when some row of the screen holds `text`.
  bool shows(const std::string& text) const {
    for (int r = 1; r <= 25; ++r) {
      if (t.row(r).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace tov2::dbedit
