#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/export_settings.h"

namespace vocato::app {

// What the vocato command does: run the system, or write a person's history
// as a JSON Resume document, or make a new person from one, or compose
// résumés without the menus.
enum class Command { run, export_history, import_history, resume };

// resume: what to compose, and where it goes.
struct ResumeOptions {
  int format = 1;                     // 1 standard, 2 accomplishments, 3 targeted
  std::vector<std::string> skills;    // --skills, at most three
  std::optional<std::string> job_ad;  // --job-ad FILE
  bool job_objective = false;         // --objective job
  platform::ExportKind kind = platform::ExportKind::res;  // --to, or --out's extension
  bool all = false;                                       // every person of the drive(s)
  std::optional<std::string> out_dir;                     // --all: where the files go
  unsigned jobs = 0;  // --all: at a time; 0 for the number of cores
};

// The options of the vocato command.
struct CommandLine {
  Command command = Command::run;
  std::optional<std::string> home;
  std::optional<std::string> keys_file;     // headless: keys from this file
  std::optional<std::string> screens_file;  // headless: snapshots to this file
  bool attributes = false;                  // snapshots carry the colour numbers
  std::optional<platform::DateTime> clock;  // a clock that stands still
  bool help = false;
  bool version = false;  // print the version and stop
  // export and import
  char drive = 0;                        // the data drive, A to E
  std::optional<std::string> person;     // the person's file name
  std::optional<std::string> out_file;   // export: the document, else standard output
  std::optional<std::string> json_file;  // import: the document
  ResumeOptions resume;
};

// Parses the arguments (without the program name): the options of a run, or
// "export" or "import" and theirs. Throws
// std::invalid_argument with a message for the user on a bad command line.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

std::string usage_text();

}  // namespace vocato::app
