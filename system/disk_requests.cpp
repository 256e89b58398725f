#include "system/disk_requests.h"

#include "formats/foodbase.h"
#include "formats/numbers.h"
#include "handover/system_files.h"
#include "system/disk_probe.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

// How long the changer's notice stands where the prompt would have been.
constexpr int kChangerNoticePause = 500;

// A name of the user's own that may be read or stored: the data base files
// (FILE1 to FILE80) are kept out by the "FILE" rule, the other files of the
// system in any case (a weekly file named RDA2 would replace a standard), and
// anything that is not a plain DOS name (a path, a dot, a blank).
bool isLegalFileName(const std::string& name) {
  return name.rfind("FILE", 0) != 0 && isPlainDosName(name) && !isSystemFileName(name);
}

}  // namespace

DiskRequests::DiskRequests(ScreenRoutines& routines, Drives& drives)
    : routines_(routines), drives_(drives) {}

float DiskRequests::diskNumber() {
  for (;;) {
    DriveContents c = probeDrive(drives_, prefix_);
    if (c.state == DriveContents::kIdentified) return c.identity.currentFile;
    diskErrorScreen(c);
  }
}

void DiskRequests::diskCheck(int file, const std::string& dataPrefix, int16_t& dataDiskNumber) {
  prefix_ = dataPrefix;
  const int wanted = diskOfFile(file);
  if (dataDiskNumber == wanted) return;
  Screen& s = routines_.screen();
  // The changer is asked again after every prompt, but not after a turn of
  // its own that the check did not confirm, so the loop always waits for the
  // user rather than spin.
  bool askChanger = true;
  for (;;) {
    const bool changed = askChanger && offerDiskChanger(prefix_, wanted, 5);
    if (!changed) {
      routines_.titleBar();
      s.locate(5, 18);
      s.printLine("  *** Insert TOV2 DISK" + plainNumber(static_cast<float>(wanted)) +
                  "in the DATA DRIVE ***");
      s.locate(6, 28);
      s.print("Press RETURN when ready");
      routines_.beep();
      routines_.returnWait();
    }
    DiskIdentity found{diskNumber(), 0.0f};
    if (found.diskNumber() == wanted) {
      dataDiskNumber = static_cast<int16_t>(wanted);
      routines_.titleBar();
      s.locate(5, 33);
      s.print("< CONTINUING >");
      return;
    }
    askChanger = !changed;
  }
}

void DiskRequests::programDiskCheck(const std::string& programPrefix, const std::string& prompt,
                                    const std::string& giveUp) {
  prefix_ = programPrefix;
  giveUp_ = giveUp;
  struct Reset {
    std::string& s;
    ~Reset() { s.clear(); }
  } reset{giveUp_};
  Screen& s = routines_.screen();
  for (;;) {
    offerDiskChanger(prefix_, 1, 5);
    if (diskNumber() == 0.0f) return;
    routines_.titleBar();
    s.locate(5, 1);
    s.print(prompt);
    routines_.beep();
    if (!giveUp_.empty()) routines_.printAt(7, 1, giveUp_);
    returnOrGiveUp(DiskErrorKind::kFileNotFound);
  }
}

bool DiskRequests::programDiskAtStart(const std::string& programPrefix) {
  prefix_ = programPrefix;
  giveUp_ = kGiveUpLine;
  struct Reset {
    std::string& s;
    ~Reset() { s.clear(); }
  } reset{giveUp_};
  bool askChanger = true;
  for (;;) {
    const bool changed = askChanger && offerDiskChanger(prefix_, 1, 5);
    askChanger = !changed;
    const DriveContents in = probeDrive(drives_, prefix_);
    if (in.holds(1)) return true;
    routines_.titleBar();
    routines_.printAt(5, 1, kProgramDiskPrompt);
    routines_.beep();
    routines_.printAt(7, 1,
                      in.disk.empty() ? "The drive is empty." : "The drive holds " + in.disk + ".");
    routines_.printAt(8, 1, giveUp_);
    try {
      returnOrGiveUp(DiskErrorKind::kDiskNotReady);
    } catch (const DiskError&) {
      return false;
    }
  }
}

void DiskRequests::replaceDisk1() {
  Screen& s = routines_.screen();
  bool askChanger = true;  // as in the disk check: never twice without the user
  for (;;) {
    const bool changed = askChanger && offerDiskChanger(prefix_, 1, 5);
    askChanger = !changed;
    if (!changed) {
      routines_.clearLine(5);
      s.print(kReplaceDisk1Prompt);
      plainReturnWait();
    }
    if (!fileExists(kControlFile).exists) {
      s.locate(14, 1);
      routines_.beep();
      s.print(kNotATovDisk);
      continue;
    }
    if (diskNumber() != 0.0f) {
      s.newLine();
      routines_.beep();
      continue;
    }
    return;
  }
}

FileTest DiskRequests::fileExists(const std::string& name) const {
  try {
    if (drives_.exists(prefix_ + name)) return {true, DiskErrorKind::kFileAlreadyExists};
    return {false, DiskErrorKind::kFileNotFound};
  } catch (const DiskError& e) {
    return {false, e.kind()};
  }
}

NamedFile DiskRequests::fileNameForReading(const std::string& programPrefix) {
  Screen& s = routines_.screen();
  std::string name;
  for (;;) {
    s.locate(5, 1);
    s.print("Enter file name");
    name = readName(6, "->");
    // An empty line asks again, as the name for storing does.
    if (name.empty()) continue;
    if (isLegalFileName(name)) break;
    routines_.beep();
    s.print(kIllegalFileName);
  }
  prefix_ = programPrefix;
  for (int row = 5; row <= 7; ++row) {
    s.locate(row, 1);
    s.print(std::string(80, ' '));
  }
  s.locate(5, 1);
  s.print("Insert the disk containing " + name + " in the Program Drive and press RETURN");
  routines_.returnWait();
  return {name, fileExists(name)};
}

std::string DiskRequests::fileNameForStoring(const std::string& programPrefix) {
  Screen& s = routines_.screen();
  std::string name;
  for (;;) {
    name = readName(9, "Enter FILE NAME (Q to abort storage process) ->");
    if (name == "Q" || name == "q") return "Q";
    if (name.empty()) continue;
    if (isLegalFileName(name)) break;
    s.locate(10, 1);
    s.print(kIllegalFileName);
  }
  // A refusal of an earlier try must not stand beside the accepted name.
  routines_.clearLine(10);
  s.locate(12, 1);
  s.print("Place a USER DISK in the PROGRAM DRIVE and press RETURN");
  routines_.printAt(14, 1, kGiveUpLine);
  // Q or ESC gives up the storing here too; a user disk already put in
  // makes way for disk 1 first.
  giveUp_ = kGiveUpLine;
  struct Reset {
    std::string& s;
    ~Reset() { s.clear(); }
  } reset{giveUp_};
  try {
    returnOrGiveUp(DiskErrorKind::kDiskNotReady);
    // The program disk is no user disk: a file stored there would stand
    // among the system's own.
    while (probeDrive(drives_, programPrefix).holds(1)) {
      s.locate(13, 1);
      routines_.beep();
      s.print(kProgramDiskIsNoUserDisk);
      returnOrGiveUp(DiskErrorKind::kDiskNotReady);
    }
  } catch (const DiskError&) {
    giveUp_.clear();
    prefix_ = programPrefix;
    if (!probeDrive(drives_, programPrefix).holds(1)) {
      routines_.blankRows(12, 15);
      replaceDisk1();
    }
    return "Q";
  }
  routines_.clearLine(13);
  routines_.clearLine(14);
  s.locate(15, 1);
  s.print("** Writing " + name + " **");
  return name;
}

bool DiskRequests::offerDiskChanger(const std::string& prefix, int number, int row) {
  DiskChange change = changeDisk(drives_, prefix, number, &knownDisks_);
  if (change.outcome == DiskChange::kAlreadyIn) return true;
  if (change.outcome != DiskChange::kInserted) return false;
  Screen& s = routines_.screen();
  routines_.clearLine(row);
  s.print(diskChangeNotice(change.disk, prefix));
  routines_.console().pause(kChangerNoticePause);
  return true;
}

// Below the screen's own lines, the file and what is wrong with it, so the
// user knows what to correct.
void DiskRequests::diskErrorScreen(const DriveContents& found) {
  Screen& s = routines_.screen();
  routines_.titleBar();
  s.locate(5, 1);
  routines_.beep();
  s.printLine(kDiskErrorText);
  s.newLine();
  s.print("Please correct this problem then press RETURN.");
  const std::string drive = prefix_.empty() ? std::string(1, Drives::kProgramDrive) + ":" : prefix_;
  routines_.printAt(9, 1, drive + kControlFile + " - " + found.fault);
  if (!giveUp_.empty()) routines_.printAt(11, 1, giveUp_);
  returnOrGiveUp(found.failure);
}

void DiskRequests::plainReturnWait() {
  while (routines_.console().readKey() != key::kEnter) {
  }
}

void DiskRequests::returnOrGiveUp(DiskErrorKind failure) {
  for (;;) {
    const std::string k = routines_.console().readKey();
    if (k == key::kEnter) return;
    if (!giveUp_.empty() && (isLetter(k, 'Q') || k == std::string(1, key::kEscape))) {
      throw DiskError(failure, prefix_ + kControlFile);
    }
  }
}

// The entry row is blanked first, so a name typed before does not show
// through behind a shorter one.
std::string DiskRequests::readName(int row, const std::string& prompt) {
  Screen& s = routines_.screen();
  routines_.clearLine(row);
  s.print(prompt);
  return routines_.console().readLine();
}

void printerTestLine(PrintJob& job) { job.text(" ").lineEnd(); }

}  // namespace tov2
