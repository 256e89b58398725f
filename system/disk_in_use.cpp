/*
 * Makes the callback that is asked, while another seat holds a disk, whether to wait, stop or take
 * the hold over. Each call first settles a possible take-over, then shows the waiting row and
 * listens for a key, so the pause between two tries is spent in here.
 */
#include "system/disk_in_use.h"

#include <memory>

#include "terminal/text.h"

namespace tov2 {
namespace {

// The wait between two tries of the lock, in steps of the clock.
constexpr int kStepsBetweenTries = 500;

std::string hostOf(const DiskHolder& holder) {
  return holder.host.empty() ? "ANOTHER SEAT" : upperCase(holder.host).substr(0, 24);
}

void show(ScreenRoutines& routines, int row, const std::string& text) {
  routines.blankRows(row, row);
  routines.printAt(row, 1, text.substr(0, 79));
}

}  // namespace

InUseHandler diskInUseWait(ScreenRoutines& routines, const std::string& disk, int row) {
  // The hold whose take-over the user declined is not offered again.
  auto declined = std::make_shared<std::int64_t>(-1);
  // Copies of the handler share one declined mark through the pointer; the screen is held by
  // reference and must outlive them.
  return [&routines, disk, row, declined](const DiskHolder& holder) {
    Console& console = routines.console();
    if (holder.mayTakeOver && *declined != holder.since) {
      show(routines, row,
           disk + " HAS BEEN IN USE ON " + hostOf(holder) + " FOR " +
               std::to_string(holder.ageSeconds / 60) + " MINUTES - TAKE IT OVER? Y/N");
      // Other keys are ignored, and no try is made until Y or N comes.
      for (;;) {
        const std::string k = upperCase(console.waitKey());
        if (k == "Y") return WhileInUse::kTakeOver;
        if (k == "N") break;
      }
      *declined = holder.since;
    }
    show(routines, row, disk + " IS IN USE ON " + hostOf(holder) + " - WAITING, " + kDiskInUseStop);
    const std::string k = console.keyWithin(kStepsBetweenTries);
    if (k == "Q" || k == "q") {
      show(routines, row, "");
      return WhileInUse::kStop;
    }
    return WhileInUse::kWait;
  };
}

}  // namespace tov2
