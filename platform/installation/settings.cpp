/*
 * Turns the text of vocato.conf into a Settings value and supplies the text of a fresh one.
 * load_settings fills in the defaults, then goes through the file line by line, and each setting
 * replaces the value before it, so the last of two equal keys wins. The first line it cannot
 * accept throws, and no half-read Settings reaches the caller. The defaults stand both in
 * load_settings with the member initialisers and in default_settings_text, and the two must agree.
 */
#include "platform/installation/settings.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "platform/message_text.h"
#include "platform/read_whole.h"

namespace vocato::platform {

namespace {

// Carriage return counts as a blank, so a file with CRLF line ends reads the same as one with LF.
// Text of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The kinds of "export = res pdf htm": RES always, each name at most once;
// the name it does not know, if any.
std::optional<std::string> read_export_kinds(const std::string& value,
                                             std::set<ExportKind>& kinds) {
  // Starts afresh rather than adding to the set passed in: "export = txt" gives RES and TXT, and
  // the default PDF is gone.
  kinds = {ExportKind::res};
  constexpr std::string_view blanks = " \t\r\n\v\f";
  for (std::size_t start = value.find_first_not_of(blanks); start != std::string::npos;) {
    // The last word has no blank after it, so npos is brought down to the size: in "res pdf" the
    // second word runs from 4 to 7.
    const std::size_t end = std::min(value.find_first_of(blanks, start), value.size());
    const std::string word = value.substr(start, end - start);
    const std::optional<ExportKind> kind = export_kind_named(word);
    // The kinds before the unknown word are already in the set here; the caller throws, so they
    // are never used.
    if (!kind) return word;
    kinds.insert(*kind);
    start = value.find_first_not_of(blanks, end);
  }
  return std::nullopt;
}

// The path is joined but not normalised, so a ".." in the value stays in the result.
std::filesystem::path under_home(const std::filesystem::path& home, const std::string& value) {
  const std::filesystem::path path(value);
  return path.is_absolute() ? path : home / path;
}

}  // namespace

// Must load to the same values as no file at all. The pdf.font line is a comment because its
// default is empty, and load_settings refuses a key without a value.
std::string default_settings_text() {
  return "# Vocato! platform settings. Paths are relative to this directory unless absolute.\n"
         "# The program disk (help files, forms, BASESET, VIDODOZ.CNF):\n"
         "system = SYSTEM\n"
         "# The directories that stand for the drives A to E:\n"
         "drive.A = A\n"
         "drive.B = B\n"
         "drive.C = C\n"
         "drive.D = D\n"
         "drive.E = E\n"
         "# printer = auto (CUPS default destination if any, else the spool file),\n"
         "#           spool, lp (CUPS default) or lp:DESTINATION\n"
         "printer = auto\n"
         "spool = PRINTER.TXT\n"
         "# What the resume output writes beside NAME.RES (always written), of\n"
         "# res pdf htm md txt; the paper (letter or a4); the PDF's font family:\n"
         "export = res pdf\n"
         "paper = letter\n"
         "# pdf.font = DejaVu Sans\n";
}

Settings load_settings(const std::filesystem::path& home) {
  Settings settings;
  // Set before the file is read, so every drive from A to E has a path even when the file names
  // none.
  settings.system_dir = home / "SYSTEM";
  for (const char letter : std::string("ABCDE"))
    settings.drives[letter] = home / std::string(1, letter);
  settings.spool_file = home / "PRINTER.TXT";

  // A file that cannot be read leaves every setting at its default.
  const std::string contents = read_whole_file(home / settings_file_name).value_or("");
  int line_number = 0;
  for (std::size_t start = 0; start < contents.size();) {
    // A last line without a newline ends at the size of the text: for "a=b\nc=d" the ends are 3
    // and 7, and start then becomes 8, which stops the loop.
    const std::size_t end = std::min(contents.find('\n', start), contents.size());
    std::string line = trimmed(contents.substr(start, end - start));
    start = end + 1;
    // Counted before blank lines and comments are skipped, so the number in a message is the
    // line's place in the file.
    ++line_number;
    if (line.empty() || line[0] == '#') continue;
    // Only the first '=' divides the line, so a value may hold more of them. Without one, the key
    // is the whole line and the value stays empty, which is refused below.
    const auto equals = line.find('=');
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : trimmed(line.substr(equals + 1));
    // The file's own bytes appear in a message only escaped and cut short.
    const auto bad = [&](const std::string& why) {
      std::ostringstream message;
      message << excerpt_for_message((home / settings_file_name).string(), 120) << ":"
              << line_number << ": " << why;
      return std::runtime_error(message.str());
    };
    const auto quoted = [](std::string_view text) { return "'" + excerpt_for_message(text) + "'"; };
    // A path would end at a NUL byte without a word: it is refused instead.
    if (line.find('\0') != std::string::npos) throw bad("a NUL byte in " + quoted(line));
    if (equals == std::string::npos || value.empty()) {
      throw bad("expected KEY = VALUE, not " + quoted(line));
    }
    if (key == "system") {
      settings.system_dir = under_home(home, value);
    } else if (key.size() == 7 && key.starts_with("drive.") && key[6] >= 'A' && key[6] <= 'E') {
      settings.drives[key[6]] = under_home(home, value);
    } else if (key == "printer") {
      if (value == "auto") {
        settings.printer = PrinterKind::automatic;
      } else if (value == "spool") {
        settings.printer = PrinterKind::spool;
      } else if (value == "lp" || value.starts_with("lp:")) {
        settings.printer = PrinterKind::command;
        // "lp:office" gives "office". Plain "lp" clears a destination set by an earlier line.
        settings.print_destination = value == "lp" ? "" : value.substr(3);
      } else {
        throw bad("printer must be auto, spool, lp or lp:DESTINATION, not " + quoted(value));
      }
    } else if (key == "spool") {
      settings.spool_file = under_home(home, value);
    } else if (key == "export") {
      if (const auto unknown = read_export_kinds(value, settings.exports.kinds)) {
        throw bad("export names files of the kinds res, pdf, htm, md and txt, not " +
                  quoted(*unknown));
      }
    } else if (key == "paper") {
      if (value == "letter") {
        settings.exports.paper = PaperSize::letter;
      } else if (value == "a4") {
        settings.exports.paper = PaperSize::a4;
      } else {
        throw bad("paper must be letter or a4, not " + quoted(value));
      }
    } else if (key == "pdf.font") {
      settings.exports.pdf_font = value;
    } else {
      // This also catches names that differ only in case, such as "System", since keys are
      // compared exactly.
      throw bad("unknown setting " + quoted(key));
    }
  }
  return settings;
}

}  // namespace vocato::platform
