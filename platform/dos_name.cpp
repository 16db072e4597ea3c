/*
 * Splits a file name as a program writes it into drive, base and extension, and refuses what DOS
 * would not take. parse_dos_name checks the parts as written and puts them in upper case
 * afterwards; the device names are compared last, because their table is in upper case. Nothing
 * here looks at a disk, so a name that parses need not exist.
 */
#include "platform/dos_name.h"

#include <algorithm>
#include <cctype>

namespace vocato::platform {

namespace {

bool is_name_character(char c) {
  // ASCII letters and digits only, whatever the locale.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  static constexpr std::string_view extra = "!#$%&'()-@^_{}~";
  return extra.find(c) != std::string_view::npos;
}

// DOS gives these names to its devices: a file cannot take them.
bool is_device_name(std::string_view base) {
  static constexpr std::string_view devices[] = {"CON", "PRN", "AUX", "NUL", "CLOCK$"};
  for (const std::string_view device : devices) {
    if (base == device) return true;
  }
  return base.size() == 4 && (base.substr(0, 3) == "COM" || base.substr(0, 3) == "LPT") &&
         base[3] >= '1' && base[3] <= '9';
}

bool valid_part(std::string_view part, std::size_t min_length, std::size_t max_length) {
  return part.size() >= min_length && part.size() <= max_length &&
         std::all_of(part.begin(), part.end(), is_name_character);
}

}  // namespace

std::string DosName::file_name() const {
  return extension.empty() ? base : base + "." + extension;
}

std::optional<DosName> parse_dos_name(std::string_view text) {
  DosName name;
  if (text.size() >= 2 && text[1] == ':') {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'E') return std::nullopt;
    name.drive = letter;
    text.remove_prefix(2);
  }
  // The first dot splits the name, so a second one falls into the extension and is refused there
  // as a character: "A.B.C" gives the base "A" and the extension "B.C".
  const auto dot = text.find('.');
  const std::string_view base = text.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : text.substr(dot + 1);
  if (!valid_part(base, 1, 8) || !valid_part(extension, 0, 3)) return std::nullopt;
  // valid_part lets an empty extension through for names without a dot, so "X." has to be refused
  // here.
  if (dot != std::string_view::npos && extension.empty()) return std::nullopt;
  name.base = upper_case_name(base);
  name.extension = upper_case_name(extension);
  // The extension makes no difference: "con.txt" has the base CON and is refused.
  if (is_device_name(name.base)) return std::nullopt;
  return name;
}

std::string upper_case_name(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return out;
}

}  // namespace vocato::platform
