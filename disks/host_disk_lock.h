// The hold on a disk folder of the host (disk_lock.h): the lock file made in
// one exclusive create, then an flock on the folder. Shared by the host's
// drives; the tests of the lock reach it here.
#pragma once

#include <filesystem>
#include <string>

#include "disks/disk_lock.h"

namespace tov2 {

// This host's name as lock files give it.
std::string thisHostName();

// Holds the disk whose folder is `folder` (`prefix` names it in errors).
// While another seat's lock file stands there, the lock is tried again
// quietly for a second (a store takes milliseconds), then `whileInUse` is
// asked at each try (without one, the wait goes on, tried again every tenth
// of a second); a hold that may be stale is put to it at once. A lock file of
// a process of this host that no longer runs is taken over at once. Throws
// DiskError when the lock file cannot be made for another reason than its
// being there.
DiskLock holdHostDisk(const std::filesystem::path& folder, const std::string& prefix,
                      const InUseHandler& whileInUse);

}  // namespace tov2
