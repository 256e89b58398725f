// Every file format of the system with the project's reader of it, for the
// fuzzers: a table entry per format says which file names it has, how the
// project reads such a file whole, and a sound file to mutate. A new file
// format joins both fuzzers by one entry in file_readers.cpp.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "disks/drives.h"

namespace tov2::fuzz {

struct FileFormat {
  std::string name;  // what the format is, for reports
  // True for the name of a file of this format.
  bool (*holds)(const std::string& fileName);
  // Reads file `fileName` on drive A: (or the file of the workspace, see
  // inWorkspace) whole with the project's readers. A damaged file may end in
  // FormatError; nothing else may come out.
  void (*read)(const Drives& drives, const std::string& fileName);
  // The name and bytes of a sound file of the format, from the seed
  // workspace in `drives` (drive A: the program disk, B: data disk 2).
  std::string sampleName;
  std::string (*sample)(Drives& drives);
  // For a file beside the disks (the settings, the drive state, a diet
  // record): its path in the workspace; `read` is then given the file's
  // whole host path as its name (holds() is false for every disk file); ""
  // for a file of a disk.
  std::string inWorkspace = "";
};

const std::vector<FileFormat>& fileFormats();

// The format of a file name; nullptr for a file no program reads.
const FileFormat* formatOf(const std::string& fileName);

struct SweepResult {
  long filesRead = 0;
  std::vector<std::string> failures;  // "DISK/FILE: what came out"
};

// Reads every file of every disk of the workspace with its format's reader,
// each disk in turn in drive A: (the drives are left as they were).
SweepResult readEveryFile(Drives& drives, const std::filesystem::path& workspace);

// Runs `read`; "" when it read the file or met a FormatError, else what
// came out instead.
std::string readOutcome(const FileFormat& format, const Drives& drives,
                        const std::string& fileName);

}  // namespace tov2::fuzz
