#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/export_settings.h"

namespace vocato::platform {

// How printed output leaves the program.
enum class PrinterKind {
  automatic,  // the CUPS default destination if there is one, else the spool file
  spool,      // always the spool file
  command,    // always the CUPS lp command
};

// The platform settings kept in vocato.conf in the home directory.
struct Settings {
  std::filesystem::path system_dir;              // the current drive (program disk)
  std::map<char, std::filesystem::path> drives;  // 'A'..'E'
  PrinterKind printer = PrinterKind::automatic;
  std::string print_destination;  // for lp; empty: the CUPS default
  std::filesystem::path spool_file;
  ExportSettings exports;  // export, paper, pdf.font
};

// The settings file's name inside the home directory.
inline constexpr const char* settings_file_name = "vocato.conf";

// Reads `home`/vocato.conf; settings it does not give keep their defaults
// (SYSTEM and A..E inside the home, automatic printer, PRINTER.TXT, the
// export of RES and PDF on letter paper). Relative
// paths are taken from the home directory. Unknown keys are errors, so a
// misspelt setting is not silently ignored.
Settings load_settings(const std::filesystem::path& home);

// The text of a fresh vocato.conf, with every setting at its default.
std::string default_settings_text();

}  // namespace vocato::platform
