// The wait a store shows while another seat holds the data disk it stores
// onto (Drives::lockDisk): one message row, tried again about every half
// second, Q to stop; a hold that may be stale is offered for taking over.
#pragma once

#include <string>

#include "disks/disk_lock.h"
#include "terminal/screen_routines.h"

namespace tov2 {

inline const std::string kDiskInUseStop = "Q TO STOP";

// The handler for lockDisk. On `row`: "<disk> IS IN USE ON <HOST> - WAITING,
// Q TO STOP" (disk as "TOV2 DISK 3"); for a hold that may be stale, once per
// hold, "<disk> HAS BEEN IN USE ON <HOST> FOR N MINUTES - TAKE IT OVER? Y/N".
InUseHandler diskInUseWait(ScreenRoutines& routines, const std::string& disk, int row);

}  // namespace tov2
