#include "tests/support/test_machine.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "disks/host_file.h"

namespace fs = std::filesystem;

namespace tov2::testing {
namespace {

// A memory-backed folder where the machine has one, else the temporary
// folder: the syncs of the stores guard against a machine that stops, which
// no test does, and on a disk shared with other work they would set the
// pace of the tests.
fs::path makeTempFolder() {
  fs::path under = fs::temp_directory_path();
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) under = "/dev/shm";
  std::string pattern = (under / "tov2-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test workspace");
  return pattern;
}

// Every test machine gets a copy of the workspace prepared from the seed once
// per build, which is far quicker than making the data disks again.
fs::path makeWorkspace() {
  // The destructor removes the parent of the workspace, so the workspace must stay exactly one
  // level below the temporary folder.
  fs::path dir = makeTempFolder() / "ws";
  fs::copy(TOV2_TEST_SEED, dir, fs::copy_options::recursive);
  return dir;
}

}  // namespace

TestMachine::TestMachine()
    : workspace(makeWorkspace()),
      port(new TestPrinterPort),
      printer(std::unique_ptr<PrinterPort>(port)),
      hostDrives(workspace),
      diets((workspace / "diets").string()),
      exports((workspace / "exports").string(), "exports") {}

TestMachine::~TestMachine() {
  // Keys a test scripted but the program never read: its checks after them
  // did not run either, so the test proves less than it claims.
  if (!keys.finished() && ::testing::UnitTest::GetInstance()->current_test_info())
    ADD_FAILURE() << "the key script has steps the program never reached";
  std::error_code ec;
  fs::remove_all(workspace.parent_path(), ec);
}

std::string TestMachine::row(int r) const {
  std::string text = console.screen().rowText(r);
  auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

fs::path TestMachine::diskFile(const std::string& disk, const std::string& name) const {
  return workspace / "disks" / disk / name;
}

std::string TestMachine::fileBytes(const std::string& disk, const std::string& name) const {
  try {
    return readHostFile(diskFile(disk, name));
  } catch (const HostFileError&) {
    // A file that cannot be read looks the same as an empty one.
    return "";
  }
}

std::string placed(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string line;
  for (const auto& [col, text] : pieces) {
    // Pads to the column before the piece: column 16 gives 15 characters, and the text starts at
    // the 16th. Columns must ascend, since a piece that starts inside earlier text cuts that text
    // off.
    line.resize(static_cast<size_t>(col - 1), ' ');
    line += text;
  }
  return line;
}

std::string runUntilHandOver(Program& program) {
  try {
    return program.run();
  } catch (const ScriptExhausted&) {
    return "<script ran out>";
  }
}

std::vector<int> runInProcesses(int count, const std::function<int(int)>& body) {
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) {
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start a test process");
    if (child == 0) {
      // Stays 255 when the body throws. An exit status keeps only the low 8 bits, so a body can
      // report 0 to 255.
      int status = 255;
      try {
        status = body(i);
      } catch (...) {
      }
      ::_exit(status);  // no test framework teardown in the child
    }
    children.push_back(child);
  }
  std::vector<int> statuses;
  // Waiting in the order of starting puts each status at its own index, whichever child ends
  // first.
  for (pid_t child : children) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
      statuses.push_back(-1);
    } else {
      statuses.push_back(WEXITSTATUS(status));
    }
  }
  return statuses;
}

}  // namespace tov2::testing
