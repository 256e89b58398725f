// The names of the files the system keeps on its disks: the program disk's
// category files, SPFILES, the standards, NUTRIENT, SANDD, MSGFIL and the
// hand-over files (AVFILE, CPFILE, RFILE, TABULAR.DAT), and every disk's
// CONFILE and data base files. A name the user types for a file of their own
// must be none of them, or storing it would replace one.
#pragma once

#include <string>

namespace tov2 {

// True when `name` (without drive prefix, in any case) is the name of such a
// file.
bool isSystemFileName(const std::string& name);

}  // namespace tov2
