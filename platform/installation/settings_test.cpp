/*
 * Tests load_settings through real files: each case writes its text as vocato.conf in a scratch
 * home, loads it and compares the result or the error message. The tables cover accepted values
 * and refused lines. The defaults are checked twice by the same helper, once without a file and
 * once from default_settings_text, which holds the two sources of defaults together.
 */
#include "platform/installation/settings.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;

void write_settings(const fs::path& home, std::string_view text) {
  testing::write_file(home / settings_file_name, text);
}

void expect_defaults(const Settings& settings, const fs::path& home) {
  EXPECT_EQ(settings.system_dir, home / "SYSTEM");
  // The size shows that there are no drives beyond the five. ASSERT leaves only this helper, not
  // the test that called it.
  ASSERT_EQ(settings.drives.size(), 5u);
  for (const char letter : std::string("ABCDE")) {
    EXPECT_EQ(settings.drives.at(letter), home / std::string(1, letter)) << letter;
  }
  EXPECT_EQ(settings.printer, PrinterKind::automatic);
  EXPECT_EQ(settings.print_destination, "");
  EXPECT_EQ(settings.spool_file, home / "PRINTER.TXT");
  EXPECT_EQ(settings.exports.kinds, (std::set<ExportKind>{ExportKind::res, ExportKind::pdf}));
  EXPECT_EQ(settings.exports.paper, PaperSize::letter);
  EXPECT_EQ(settings.exports.pdf_font, "");
}

TEST(LoadSettings, WithoutAFileEverySettingHasItsDefault) {
  const testing::ScratchDirectory home;
  expect_defaults(load_settings(home.path()), home.path());
}

// Fails when a default is changed in the loader or in the text but not in the other.
TEST(LoadSettings, TheDefaultTextGivesTheDefaults) {
  const testing::ScratchDirectory home;
  write_settings(home.path(), default_settings_text());
  expect_defaults(load_settings(home.path()), home.path());
}

TEST(LoadSettings, RelativePathsAreTakenFromTheHomeAndAbsoluteOnesAsTheyAre) {
  const testing::ScratchDirectory home;
  // One file mixes the forms a line may take: blanks around key and value, a CRLF end, no blanks
  // at all, a blank line and an indented comment.
  write_settings(home.path(),
                 "# comment\n"
                 "\n"
                 "  system   =  programs/disk  \r\n"
                 "drive.B=/media/floppy\n"
                 "drive.E = ../elsewhere\n"
                 "\t# indented comment\n"
                 "spool = out/print.txt\n");
  const Settings settings = load_settings(home.path());
  EXPECT_EQ(settings.system_dir, home.path() / "programs/disk");
  // Drive A is not in the file and keeps its default, although other drives are set.
  EXPECT_EQ(settings.drives.at('A'), home.path() / "A");
  EXPECT_EQ(settings.drives.at('B'), fs::path("/media/floppy"));
  // Paths compare element by element without resolving "..", so this holds only while the loader
  // leaves the value as written.
  EXPECT_EQ(settings.drives.at('E'), home.path() / "../elsewhere");
  EXPECT_EQ(settings.spool_file, home.path() / "out/print.txt");
}

TEST(LoadSettings, PrinterKinds) {
  // The two lp forms share one kind and differ only in the destination, so both fields are
  // compared in every case.
  const struct {
    const char* value;
    PrinterKind kind;
    const char* destination;
  } cases[] = {
      {"auto", PrinterKind::automatic, ""},
      {"spool", PrinterKind::spool, ""},
      {"lp", PrinterKind::command, ""},
      {"lp:office", PrinterKind::command, "office"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const testing::ScratchDirectory home;
    write_settings(home.path(), std::string("printer = ") + c.value + "\n");
    const Settings settings = load_settings(home.path());
    EXPECT_EQ(settings.printer, c.kind);
    EXPECT_EQ(settings.print_destination, c.destination);
  }
}

TEST(LoadSettings, TheExportPaperAndFont) {
  using enum ExportKind;
  // Each row states all three results, so it also shows that a setting leaves the others alone:
  // "paper = a4" still expects RES and PDF. The row with "md   htm md\tpdf" separates words by
  // several blanks and a tab, and its second md adds nothing to the set.
  const struct {
    const char* text;
    std::set<ExportKind> kinds;
    PaperSize paper;
    const char* font;
  } cases[] = {
      {"export = res pdf htm md txt\n", {res, pdf, htm, md, txt}, PaperSize::letter, ""},
      // RES is written whatever the setting names; a name given twice counts once.
      {"export = txt\n", {res, txt}, PaperSize::letter, ""},
      {"export = md   htm md\tpdf\n", {res, pdf, htm, md}, PaperSize::letter, ""},
      {"paper = a4\n", {res, pdf}, PaperSize::a4, ""},
      {"paper = letter\npdf.font = DejaVu Serif\n", {res, pdf}, PaperSize::letter, "DejaVu Serif"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const testing::ScratchDirectory home;
    write_settings(home.path(), c.text);
    const Settings settings = load_settings(home.path());
    EXPECT_EQ(settings.exports.kinds, c.kinds);
    EXPECT_EQ(settings.exports.paper, c.paper);
    EXPECT_EQ(settings.exports.pdf_font, c.font);
  }
}

TEST(LoadSettings, RefusesWhatItDoesNotKnowNamingFileAndLine) {
  // The text is a std::string because one case holds a NUL byte, where a C string would end after
  // "system = SYS"; its length of 17 is given for the same reason. The "\x9b" literal is split
  // from "31m" because a hexadecimal escape would take the digits 3 and 1 as its own.
  const struct {
    std::string text;
    // Only a part is compared, since the full message begins with the path of the scratch home,
    // which the table cannot know.
    std::string message_part;
  } cases[] = {
      {"system = S\n\ncolour = blue\n", "vocato.conf:3: unknown setting 'colour'"},
      {"drive.F = F\n", "vocato.conf:1: unknown setting 'drive.F'"},
      {"drive.a = A\n", "vocato.conf:1: unknown setting 'drive.a'"},
      {"# c\nprinter = laser\n", "vocato.conf:2: printer must be"},
      {"export = res pdf doc\n",
       "vocato.conf:1: export names files of the kinds res, pdf, htm, md and txt, not 'doc'"},
      {"export = RES\n", "not 'RES'"},
      {"paper = A4\n", "vocato.conf:1: paper must be letter or a4, not 'A4'"},
      {"paper = legal\n", "paper must be letter or a4, not 'legal'"},
      {"pdf.font =\n", "vocato.conf:1: expected KEY = VALUE"},
      {"system\n", "vocato.conf:1: expected KEY = VALUE"},
      {"spool =\n", "vocato.conf:1: expected KEY = VALUE"},
      // A path must not end early at a NUL byte.
      {std::string("system = SYS\0TEM\n", 17),
       "vocato.conf:1: a NUL byte in 'system = SYS\\x00TEM'"},
      // The file's bytes are shown escaped and cut short.
      {"\x1b[2J\x1b]0;owned\x07 = x\n", "unknown setting '\\x1B[2J\\x1B]0;owned\\x07'"},
      {"printer = \x9b"
       "31m\n",
       "not '\\x9B31m'"},
      {std::string(1 << 20, 'k') + " = x\n", "unknown setting '" + std::string(40, 'k') + "...'"},
  };
  for (const auto& c : cases) {
    // Cut short because one case has a key of 1 << 20 characters, which would flood the output of
    // a failing test.
    SCOPED_TRACE(c.text.substr(0, 40));
    const testing::ScratchDirectory home;
    write_settings(home.path(), c.text);
    try {
      load_settings(home.path());
      // Reached only when the load returns without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
      // Beyond the home's path, 200 bytes must hold the file name, the line number, the wording
      // and the quoted excerpt, so a message that carried the whole long key would fail here.
      EXPECT_LT(message.size(), home.path().string().size() + 200);
      // No control character, not even a newline, may reach the message. The cast matters where
      // char is signed: a byte such as 0x9B would otherwise be negative and count as below 0x20.
      for (const char byte : message) EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << message;
    }
  }
}

}  // namespace
}  // namespace vocato::platform
