// The value entry screen of a subgroup or protein set: two columns of
// nutrients, typed one by one; the re-enter and store prompts after it; and
// the storing of the record.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stdedit/editor_context.h"

namespace tov2::stdedit {

// What the entry is of, and how its screen and prompts look.
struct EntryTarget {
  long record = 0;                  // the record of the standard's file
  float first = 0.0f;               // the record's first item
  std::optional<float> maximumAge;  // shown on row 3 when set
  float mothersAge = 0.0f;          // pregnancy and lactating: 0 for none
  const char* reenter = "";
  const char* store = "";
  const std::vector<std::string>* reenterHelp = nullptr;
  const std::vector<std::string>* storeHelp = nullptr;
  std::function<void()> helpBar;  // the bar above the help pages
  std::function<void()> heading;  // the rows above the values
};

class ValueEntry {
 public:
  // `values` are the ones shown first and changed by the typing.
  ValueEntry(EditorContext& c, StandardValueSet& values, EntryTarget target)
      : c_(c), values_(values), t_(std::move(target)) {}

  // The values typed one by one; false when the user aborts with Q.
  bool enterValues();
  // The re-enter prompt, then (on N) the store prompt. kReenter: the user
  // wants to type the values again; kStored: the record is on the disk;
  // kDropped: the entry is given up.
  Edit afterEntry();

 private:
  bool enterValue(int n, int row, int col);
  void showValue(int n);
  void drawValues();
  Answer ask(const std::string& prompt);
  bool store();

  EditorContext& c_;
  StandardValueSet& values_;
  EntryTarget t_;
};

}  // namespace tov2::stdedit
