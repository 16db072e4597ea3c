// vocato: runs the system's programs, in a real terminal or headless from a
// key script. Only this file chooses the real backends.
#include <fstream>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/command_messages.h"
#include "app/interchange_commands.h"
#include "app/open_home.h"
#include "app/program_table.h"
#include "app/resume_command.h"
#include "common/program.h"
#include "common/program_names.h"
#include "platform/curses/curses_key_source.h"
#include "platform/curses/curses_screen.h"
#include "platform/curses/terminal.h"
#include "platform/headless/key_script.h"
#include "platform/headless/key_script_file.h"
#include "platform/headless/scripted_keys.h"
#include "platform/installation/home_directory.h"
#include "platform/installation/settings.h"
#include "platform/message_text.h"
#include "platform/platform_error.h"
#include "platform/printer.h"
#include "platform/virtual_screen.h"

namespace {

namespace fs = std::filesystem;
using namespace vocato;

constexpr int exit_failed = 1;
constexpr int exit_bad_usage = 2;
// A status of its own, so that a script can tell keys that ended before the program did from a
// failure.
constexpr int exit_keys_ran_out = 3;

// A printer kind set to spool or command is followed as it stands. The automatic kind uses the
// default print destination in a terminal if there is one, and the spool file otherwise. A
// headless run never asks for the default destination, so it cannot print on a real printer unless
// the settings say so.
std::unique_ptr<platform::PrinterPort> make_printer_port(const platform::Settings& settings,
                                                         bool headless) {
  switch (settings.printer) {
    case platform::PrinterKind::spool:
      return std::make_unique<platform::SpoolFilePort>(settings.spool_file);
    case platform::PrinterKind::command:
      return std::make_unique<platform::PrintCommandPort>(settings.print_destination);
    case platform::PrinterKind::automatic:
      break;
  }
  if (!headless) {
    if (std::string destination = platform::default_print_destination(); !destination.empty()) {
      return std::make_unique<platform::PrintCommandPort>(destination);
    }
  }
  return std::make_unique<platform::SpoolFilePort>(settings.spool_file);
}

// The clock's type is chosen at run time, so the caller owns it through the base class.
std::unique_ptr<platform::Clock> make_clock(const app::CommandLine& line) {
  if (line.clock) return std::make_unique<platform::FixedClock>(*line.clock);
  return std::make_unique<platform::SystemClock>();
}

// The key script's fault, named by its file.
void report_key_script_error(const std::string& path, const platform::KeyScriptError& error) {
  app::write_standard_error("vocato: " + platform::excerpt_for_message(path, 120) + ": " +
                            error.what() + "\n");
}

// Opens the key script and checks all of it; nullopt (after a message) when
// it cannot be used.
std::optional<platform::KeyScriptFile> open_key_script(const std::string& path) {
  // An unreadable file comes back as nullopt and a faulty script as an exception. Both are
  // reported here and leave as nullopt, so the caller has only to choose the exit status.
  try {
    std::optional<platform::KeyScriptFile> script = platform::KeyScriptFile::open(path);
    if (!script) {
      app::write_standard_error("vocato: cannot read the key file " +
                                platform::excerpt_for_message(path, 120) + "\n");
    }
    return script;
  } catch (const platform::KeyScriptError& error) {
    report_key_script_error(path, error);
    return std::nullopt;
  }
}

// Returns the system's own status when it ends by itself, 3 when the keys run out first, 2 when
// the screens file cannot be opened or the script turns out bad during the run, and 1 when a
// snapshot cannot be written.
int run_headless(const app::CommandLine& line, platform::KeyScriptFile& script,
                 platform::Drives& drives, platform::Printer& printer, platform::Clock& clock,
                 const platform::ExportSettings& exports) {
  // Made only when asked for: a file stream's locale costs every run its start.
  std::optional<std::ofstream> snapshots;
  if (line.screens_file) {
    snapshots.emplace(*line.screens_file, std::ios::binary | std::ios::trunc);
    // Checked before the system starts, so an unwritable path costs no run.
    if (!*snapshots) {
      app::write_standard_error("vocato: cannot write the screens file " +
                                platform::excerpt_for_message(*line.screens_file, 120) + "\n");
      return exit_bad_usage;
    }
  }
  platform::VirtualScreen screen;
  // The key source works with the screen and the snapshot stream, so both are declared before it
  // and destroyed after it. A null stream stands for no snapshots.
  platform::ScriptedKeySource key_source(script.keys(), screen, snapshots ? &*snapshots : nullptr,
                                         line.attributes);
  platform::Platform machine{screen, key_source, drives, printer, clock, exports};
  const ProgramRegistry programs = app::system_programs();
  SystemContext system{machine, programs};
  try {
    return run_system(system, program_names::setup);
  } catch (const platform::KeysExhausted&) {
    return exit_keys_ran_out;
  } catch (const platform::KeyScriptError& error) {
    // The script was changed after it was checked.
    report_key_script_error(*line.keys_file, error);
    return exit_bad_usage;
  } catch (const platform::SnapshotWriteFailed& error) {
    app::write_standard_error("vocato: " + std::string(error.what()) + "\n");
    return exit_failed;
  }
}

int run_in_terminal(platform::Drives& drives, platform::Printer& printer, platform::Clock& clock,
                    const platform::ExportSettings& exports) {
  // The screen lives inside the try block, so it is already destroyed when a handler runs.
  try {
    platform::CursesScreen screen;
    platform::CursesKeySource key_source(screen);
    platform::Platform machine{screen, key_source, drives, printer, clock, exports};
    const ProgramRegistry programs = app::system_programs();
    SystemContext system{machine, programs};
    return run_system(system, program_names::setup);
  } catch (const platform::TerminalSignal& signal) {
    // A CursesScreen whose constructor throws gets no destructor call, so the handlers restore the
    // terminal themselves.
    platform::restore_terminal();
    return signal.exit_status();
  } catch (const std::runtime_error& error) {
    // Restored before the message is written, so that the text lands on the ordinary terminal.
    platform::restore_terminal();
    app::write_standard_error("vocato: " + platform::excerpt_for_message(error.what(), 400) + "\n");
    return exit_failed;
  }
}

}  // namespace

// The order matters: help and version answer without touching a home, the key script is checked
// next, and only then is a command run or the home opened. The commands open the home themselves,
// so they must branch off before open_home is called here.
int main(int argc, char** argv) {
  app::CommandLine line;
  try {
    line = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    // The parser's message comes first and the usage after it, both on standard error, so standard
    // output stays empty on a bad command line.
    app::write_standard_error("vocato: " + std::string(error.what()) + "\n" + app::usage_text());
    return exit_bad_usage;
  }
  if (line.help) {
    app::write_standard_output(app::usage_text());
    return 0;
  }
  if (line.version) {
    app::write_standard_output("vocato " VOCATO_VERSION "\n");
    return 0;
  }
  // A bad key script is refused before anything runs.
  std::optional<platform::KeyScriptFile> keys;
  if (line.keys_file) {
    // open_key_script has already told the reason, so only the status is left to give.
    keys = open_key_script(*line.keys_file);
    if (!keys) return exit_bad_usage;
  }
  // The command grammars have no --keys option, so no key script is open on this path.
  if (line.command == app::Command::resume) return app::run_resume(line);
  if (line.command != app::Command::run) return app::run_interchange(line);
  const fs::path home = line.home ? fs::path(*line.home) : platform::default_home_directory();
  platform::report_file_size_limit_as_error();
  // Declared outside the try block because the settings are used by reference until main returns.
  app::OpenHome open;
  try {
    open = app::open_home(home);
  } catch (const std::exception& error) {
    // A file-system error quotes the paths it was given, which come from outside.
    app::write_standard_error("vocato: " + platform::excerpt_for_message(error.what(), 400) + "\n");
    return exit_bad_usage;
  }
  const platform::Settings& settings = open.settings;
  platform::Drives drives(settings.system_dir, settings.drives);
  // A key file is what makes the run headless, and the printer must know it before the run starts.
  platform::Printer printer(make_printer_port(settings, line.keys_file.has_value()));
  const auto clock = make_clock(line);
  // `keys` is filled only when a script was named and passed its check; without one the run goes
  // to the real terminal.
  if (keys) return run_headless(line, *keys, drives, printer, *clock, settings.exports);
  return run_in_terminal(drives, printer, *clock, settings.exports);
}
