#include "common/disk_probe.h"
#include "common/disk_requests.h"
#include "common/keys.h"
#include "volprep/disk_initialization.h"

namespace tov2::volprep {

// Leaves for the utility menu only with the program disk in the drive; asks
// for it until then (the disk changer, when on, puts it back first). The
// mode code is left as it is.
std::string DiskInitialization::returnToUtilities() {
  Screen& s = screen();
  DiskRequests disks(routines_, m_.drives);
  for (;;) {
    routines_.normalColours();
    s.clear();
    if (disks.offerDiskChanger("", 1, 10) || programDiskIsBack()) {
      routines_.exitingScreen();
      return "UTILMENU";
    }
    s.locate(10, 28);
    routines_.beep();
    s.printLine("** INSERT TOV2 DISK 1 **");
    s.locate(11, 28);
    s.printLine("**  IN PROGRAM DRIVE  **");
    s.locate(12, 28);
    s.print("**  AND PRESS RETURN  **");
    while (m_.console.readKey() != key::kEnter) {
    }
  }
}

// The first number of CONFILE is 0 only on the program disk. A drive that is
// empty, a disk without CONFILE or with a damaged one is not the program disk.
bool DiskInitialization::programDiskIsBack() {
  DriveContents c = probeDrive(m_.drives, "");
  return c.state == DriveContents::kIdentified && c.identity.currentFile == 0.0f;
}

}  // namespace tov2::volprep
