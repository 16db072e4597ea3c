#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vocato::platform {

// A file name as the programs write it: an optional drive letter A-E and a
// colon, a base of 1 to 8 characters and an optional extension of up to 3.
// Names are kept in upper case.
struct DosName {
  char drive = 0;  // 0 for the current drive (the program disk)
  std::string base;
  std::string extension;  // without the dot; may be empty

  std::string file_name() const;  // BASE or BASE.EXT
};

// Parses a name; anything that could leave the drive's directory (a path
// separator, "..", a drive other than A-E), holds a character outside the
// DOS file-name set or names a DOS device (CON, PRN, LPT1 ...) is refused
// with nullopt.
std::optional<DosName> parse_dos_name(std::string_view text);

// `text` in upper case: file names on the drives compare this way.
std::string upper_case_name(std::string_view text);

}  // namespace vocato::platform
