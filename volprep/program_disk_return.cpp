#include "common/foodbase.h"
#include "common/format_error.h"
#include "common/keys.h"
#include "volprep/disk_initialization.h"

namespace tov2::volprep {

// Leaves for the utility menu only with the program disk in the drive; asks
// for it until then. The mode code is left as it is.
std::string DiskInitialization::returnToUtilities() {
  Screen& s = screen();
  for (;;) {
    routines_.normalColours();
    s.clear();
    if (programDiskIsBack()) {
      s.print("< EXITING >");
      m_.console.show();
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
  try {
    return readDiskIdentity(m_.drives, "").currentFile == 0.0f;
  } catch (const DiskError&) {
  } catch (const FormatError&) {
  }
  return false;
}

}  // namespace tov2::volprep
