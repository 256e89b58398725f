// tov2 [--workspace DIR] [--insert A:=DISK] [--eject B:] [PROGRAM], tov2 --help
//
// Starts the system at the master menu (or at the named program, with a fresh
// shared block) in the terminal. --insert and --eject change the drive bay
// before the start and are remembered in the workspace.
#include <iostream>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/registry.h"
#include "app/workspace.h"
#include "common/curses_terminal.h"
#include "common/pdf_printer.h"
#include "common/screen_routines.h"
#include "common/settings.h"

using namespace tov2;

namespace {

std::unique_ptr<PrinterPort> printerPort(const Settings& settings,
                                         const std::filesystem::path& workspace) {
  if (settings.printer == "command") {
    return std::make_unique<CommandPrinterPort>(settings.printerCommand,
                                                std::chrono::seconds(settings.printerTimeout));
  }
  if (settings.printer == "pdf") {
    return std::make_unique<PdfPrinterPort>(workspace / "printouts", settings.printerPdfOpen);
  }
  return std::make_unique<FilePrinterPort>((workspace / settings.printerFile).string());
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine command;
  try {
    command = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "tov2: " << e.what() << "\n" << usageText();
    return 2;
  }
  if (command.help) {
    std::cout << usageText();
    return 0;
  }
  std::filesystem::path workspace = command.workspace.empty() ? defaultWorkspace() : command.workspace;

  try {
    WorkspaceLock lock(workspace);
    ensureWorkspace(workspace);
    Settings settings = Settings::load(workspace / "settings");
    Drives drives(workspace);
    applyDriveBay(drives, command);
    drives.setDiskChanger(settings.diskChanger);
    SharedBlock shared;
    shared.colourSet = static_cast<int16_t>(settings.colourSet);
    Printer printer(printerPort(settings, workspace));
    RealClock clock;
    {
      CursesTerminal terminal(drives);
      Console console(terminal, clock);
      Machine machine{console, printer, drives, clock, shared};
      runSystem(machine, systemRegistry(), command.first);
    }
    // The terminal's own screen is gone with the terminal (most terminals
    // switch back from the one curses drew on), so the farewell is printed
    // once more where the user's shell goes on.
    std::cout << "TOV2 TERMINATED" << std::endl;
  } catch (const UsageError& e) {
    std::cerr << "tov2: " << e.what() << "\n";
    return 2;
  } catch (const SettingsError& e) {
    std::cerr << "tov2: " << e.what() << "\n";
    return 2;
  } catch (const DiskError& e) {
    std::cerr << diskErrorMessage(e.kind(), e.file()) << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "** TOV2 STOPPED: " << e.what() << " **\n";
    return 1;
  }
  return 0;
}
