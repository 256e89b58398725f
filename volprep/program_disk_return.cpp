#include "system/disk_probe.h"
#include "system/disk_requests.h"
#include "terminal/keys.h"
#include "volprep/disk_initialization.h"

namespace tov2::volprep {
namespace {

// What the program drive holds instead of the program disk, for the user to
// put right; "" when it is the program disk.
std::string whatIsWrong(const DriveContents& in) {
  switch (in.state) {
    case DriveContents::kEmpty: return "** THE PROGRAM DRIVE IS EMPTY **";
    case DriveContents::kNoControlFile: return "** DISK " + in.disk + " HAS NO CONFILE **";
    case DriveContents::kDamaged: return "** THE CONFILE OF DISK " + in.disk + " IS DAMAGED **";
    case DriveContents::kIdentified:
      if (in.holds(1)) return "";
      return "** DISK " + in.disk + " IS TOV2 DISK " + std::to_string(in.diskNumber()) + " **";
  }
  return "";
}

}  // namespace

// Leaves for the utility menu only with the program disk in the drive; asks
// for it until then (the disk changer, when on, puts it back first), saying
// what the drive holds instead. Upper-case Q, as
// at the other insert prompt, goes back to the menu (the way out when the
// program disk itself is damaged); so does the drive bay's change of disk.
// The mode code is left as it is.
bool DiskInitialization::returnToUtilities() {
  Screen& s = screen();
  DiskRequests disks(routines_, m_.drives);
  for (;;) {
    routines_.normalColours();
    s.clear();
    if (disks.offerDiskChanger("", 1, 10)) break;
    // The first number of CONFILE is 0 only on the program disk. A drive that
    // is empty, a disk without CONFILE or with a damaged one is not the
    // program disk; one look at the drive decides and names what is wrong.
    const DriveContents in = probeDrive(m_.drives, "");
    if (in.holds(1)) break;
    s.locate(10, 28);
    routines_.beep();
    s.printLine("** INSERT TOV2 DISK 1 **");
    s.locate(11, 28);
    s.printLine("**  IN PROGRAM DRIVE  **");
    s.locate(12, 28);
    s.printLine("**  AND PRESS RETURN  **");
    std::string wrong = whatIsWrong(in);
    s.locate(14, 41 - static_cast<int>(wrong.size()) / 2);
    s.printLine(wrong);
    s.locate(16, 34);
    s.print("(Q TO ABORT)");
    for (;;) {
      std::string k = m_.console.readKey();
      if (k == key::kEnter) break;
      if (k == "Q") return false;
    }
  }
  routines_.exitingScreen();
  return true;
}

}  // namespace tov2::volprep
