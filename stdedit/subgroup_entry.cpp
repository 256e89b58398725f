/*
 * Asks for a subgroup of one group, then an age where one applies, and hands the values to
 * ValueEntry for typing and storing. run() repeats the choice until a subgroup is stored or the
 * user quits; editSubgroup() repeats age and values while the user asks to re-enter. The counts in
 * the context must be filled first, since they bound the choice and fix the record number.
 */
#include "stdedit/subgroup_entry.h"

#include "formats/numbers.h"
#include "stdedit/help_texts.h"
#include "stdedit/value_entry.h"

namespace tov2::stdedit {

Stage SubgroupEntry::run() {
  for (;;) {
    groupBar();
    c_.screen().locate(5, 1);
    c_.screen().print("Enter the number of the subgroup to edit.     < H >");
    std::string line;
    int16_t k = 0;
    // H leaves this loop with k still out of range; line is declared outside it so that the test
    // below can tell help from a number.
    while (k < 1 || k > c_.standard.counts[group_ - 1]) {
      line = c_.readAfter(6, 1, "(Q to quit) ->");
      if (isLetter(line, 'Q')) return Stage::kGroupMenu;
      if (isLetter(line, 'H')) break;
      k = roundToInteger(numericValue(line));
    }
    if (isLetter(line, 'H')) {
      c_.helpPage([this] { groupBar(); }, help::kSubgroupSelection);
      continue;
    }
    subgroup_ = k;
    // Each newly chosen subgroup starts at -1 throughout, so values typed for a dropped one do not
    // carry over.
    values_.fill(-1.0f);
    if (editSubgroup() == Edit::kStored) return Stage::kGroupMenu;
  }
}

// Row 5 of the subgroup screen: an age above 0 into `age`, asked again for
// 0 or less; RETURN alone gives 0 when `noneAllowed`. False when the user
// quits (back to the choice of a subgroup).
bool SubgroupEntry::askAge(const std::string& question, const std::vector<std::string>& help,
                           bool noneAllowed, float& age) {
  for (;;) {
    c_.screen().locate(5, 1);
    c_.screen().print(question);
    std::string line = c_.readAfter(6, 1, "(Q to quit) ->");
    if (isLetter(line, 'Q')) return false;
    if (isLetter(line, 'H')) {
      c_.helpPage([this] { subgroupBar(); }, help);
      subgroupBar();
      continue;
    }
    // With noneAllowed an empty line is taken as 0, while a typed 0 is asked again.
    const float typed = line.empty() && noneAllowed ? 0.0f : numericValue(line);
    if (typed > 0.0f || (line.empty() && noneAllowed)) {
      age = typed;
      return true;
    }
  }
}

Edit SubgroupEntry::editSubgroup() {
  StandardHeader header;
  header.counts = c_.standard.counts;
  for (;;) {
    subgroupBar();
    const bool aged = group_ <= 3;
    mothersAge_ = 0.0f;
    if (!aged) {
      firstItem_ = c_.standard.valueKinds[group_ - 4];
      // One subgroup applies to every mother; several may be by her age
      // (RETURN alone: not by age).
      if (c_.standard.counts[group_ - 1] > 1 &&
          !askAge("Enter the mother's MAXIMUM age, or RETURN for any age.  < H >",
                  help::kMothersAge, true, mothersAge_)) {
        return Edit::kDropped;
      }
    } else if (!askAge("Enter the MAXIMUM age for this subgroup.      < H >", help::kMaximumAge,
                       false, firstItem_)) {
      return Edit::kDropped;
    }
    EntryTarget target;
    // Record 1 is the header and the groups follow in order: counts 2, 3, 3, 1, 2 put female
    // subgroup 2 in record 1 + 2 + 3 + 2 = 8.
    target.record = subgroupRecord(header, group_, subgroup_);
    target.first = firstItem_;
    target.mothersAge = mothersAge_;
    if (aged) target.maximumAge = firstItem_;
    target.reenter = "Re-enter subgroup data? (Y/N,Q to quit)   < H > ->";
    target.store = "Store this data (Y/N,Q to quit)   < H > ->";
    target.reenterHelp = &help::kSubgroupReenter;
    target.storeHelp = &help::kSubgroupStore;
    target.helpBar = [this] { subgroupBar(); };
    target.heading = [this] { subgroupBar(); };
    ValueEntry entry(c_, values_, std::move(target));
    if (!entry.enterValues()) return Edit::kDropped;
    Edit edit = entry.afterEntry();
    // values_ is not reset between passes, so re-entry starts from what was typed before.
    if (edit != Edit::kReenter) return edit;
  }
}

}  // namespace tov2::stdedit
