/*
 * Exercises parse_command_line alone, through tables of argument lists. Accepted lines are checked
 * field by field, and refused ones by the text of the exception, which refusal_of turns into a
 * plain string. One refusal test looks for fragments and bounds the message's length, while
 * another compares whole messages, so rewording a message in the parser means changing that table
 * too. File names in the cases are only text to the parser.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vocato::app {
namespace {

// A command line and (some of) the message it is refused with.
struct Refusal {
  std::vector<std::string> arguments;
  // A fragment in RefusesWhatItDoesNotKnow, the whole message in EachCommandRefusesInItsOwnWords.
  const char* message;
};

// The message `arguments` are refused with; empty when they are accepted.
std::string refusal_of(const std::vector<std::string>& arguments) {
  // Only std::invalid_argument counts as a refusal; any other exception leaves the helper and
  // fails the test. A wrongly accepted line gives "", which matches none of the expected messages.
  try {
    parse_command_line(arguments);
    return "";
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
}

TEST(CommandLine, AcceptsTheHeadlessOptions) {
  const CommandLine line =
      parse_command_line({"--home", "/tmp/h", "--keys", "k.txt", "--screens", "s.txt", "--attrs",
                          "--clock", "2005-06-30 23:59:58"});
  EXPECT_EQ(line.home, "/tmp/h");
  EXPECT_EQ(line.keys_file, "k.txt");
  EXPECT_EQ(line.screens_file, "s.txt");
  EXPECT_TRUE(line.attributes);
  // ASSERT, not EXPECT: the next line dereferences the optional, so the test must stop here if it
  // is empty.
  ASSERT_TRUE(line.clock.has_value());
  // The parentheses keep the preprocessor from splitting the braced list into macro arguments at
  // its commas.
  EXPECT_EQ(*line.clock, (platform::DateTime{2005, 6, 30, 23, 59, 58}));
}

TEST(CommandLine, HelpAndVersionAreAskedForApart) {
  struct Case {
    std::vector<std::string> arguments;
    bool help;
    bool version;
  };
  const Case cases[] = {
      {{"--help"}, true, false},
      {{"-h"}, true, false},
      {{"--version"}, false, true},
      {{"--home", "/tmp/h", "--version"}, false, true},
      {{"--home", "/tmp/h"}, false, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse_command_line(c.arguments);
    // The last argument labels a failing case, so the case that only names a home shows up as
    // "/tmp/h".
    EXPECT_EQ(line.help, c.help) << c.arguments.back();
    EXPECT_EQ(line.version, c.version) << c.arguments.back();
  }
  // The version is the program's, not a command's option.
  EXPECT_THROW(parse_command_line({"export", "--version"}), std::invalid_argument);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  // The three clocks fail in different ways: month 13 is out of range, a bare date converts too
  // few fields, and the trailing x converts one too many.
  const Refusal cases[] = {
      {{"--home"}, "--home needs a value"},
      {{"--keys", "k", "--clock", "2005-13-01 00:00:00"}, "--clock"},
      {{"--keys", "k", "--clock", "2005-06-01"}, "--clock"},
      {{"--keys", "k", "--clock", "2005-06-01 10:00:00x"}, "--clock"},
      {{"--attrs"}, "--keys"},
      {{"--verbose"}, "unknown option --verbose"},
      // Arguments are outside text: quoted escaped and cut short.
      {{"--\x1b]0;owned\x07"}, "unknown option --\\x1B]0;owned\\x07"},
      {{"export", "--drive", std::string(1 << 20, 'x')},
       "not \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
  };
  for (const Refusal& c : cases) {
    const std::string message = refusal_of(c.arguments);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.arguments.front() << ": " << message;
    // The --drive case passes a mebibyte of x, so this bound fails if an argument is ever quoted
    // uncut.
    EXPECT_LT(message.size(), 200u);
    // The expected text spells the escape character as a backslash, x, 1 and B; the raw byte must
    // not reach the message.
    EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
  }
}

// The messages word for word: each command's own options, and its name in
// what it refuses.
TEST(CommandLine, EachCommandRefusesInItsOwnWords) {
  // Some cases also pin the order of the checks. "resume --objective boss" lacks a drive and a
  // person too, yet the bad value is named, because values are parsed before check_resume looks at
  // the combination. "resume --all --out-dir d" gets past the --person and --out check and stops
  // at the missing --to.
  const Refusal cases[] = {
      {{"--keys"}, "--keys needs a value"},
      {{"--out", "x"}, "unknown option --out"},
      {{"--screens", "s"}, "--screens and --attrs need --keys"},
      {{"export", "--drive"}, "--drive needs a value"},
      {{"export", "--file", "x"}, "unknown option --file of export"},
      {{"export", "--version"}, "unknown option --version of export"},
      {{"export", "--person", "LEE"}, "export needs --drive"},
      {{"export", "--drive", "B"}, "export needs --person"},
      {{"import", "--out", "y"}, "unknown option --out of import"},
      {{"import", "--file", "x"}, "import needs --drive"},
      {{"import", "--drive", "B"}, "import needs --file"},
      {{"import", "--drive", "G"}, "--drive wants a drive letter from A to E, not \"G\""},
      {{"resume", "--jobs"}, "--jobs needs a value"},
      {{"resume", "--file", "x"}, "unknown option --file of resume"},
      {{"resume", "--keys", "k"}, "unknown option --keys of resume"},
      {{"resume", "--drive", "A"}, "resume needs --person"},
      {{"resume", "--objective", "boss"}, "--objective wants career or job, not \"boss\""},
      {{"resume", "--format", "long"},
       "--format wants standard, accomplishments or targeted, not \"long\""},
      {{"resume", "--all", "--jobs", "0"}, "--jobs wants a number from 1 to 1024, not \"0\""},
      {{"resume", "--all", "--out-dir", "d"}, "resume --all needs --to"},
      {{"resume", "--skills", "A,,B"}, "--skills has an empty name"},
      {{"resume", "--drive", "A", "--person", "LEE", "--to", "doc"},
       "--to wants res, pdf, htm, md or txt, not \"doc\""},
  };
  // The left side is a std::string, so the comparison is by content and not by pointer.
  for (const Refusal& c : cases) EXPECT_EQ(refusal_of(c.arguments), c.message);
}

TEST(CommandLine, ReadsTheResumeCommand) {
  // Several conversions at once: drive "c" becomes 'C', the spaces around the skill names go, and
  // the upper-case extension of "lee.PDF" still gives pdf.
  const CommandLine one =
      parse_command_line({"resume", "--home", "/tmp/h", "--drive", "c", "--person", "LEE",
                          "--format", "targeted", "--skills", " SELLING , TYPING", "--objective",
                          "job", "--out", "lee.PDF", "--clock", "2005-06-30 23:59:58"});
  EXPECT_EQ(one.command, Command::resume);
  EXPECT_EQ(one.home, "/tmp/h");
  EXPECT_EQ(one.drive, 'C');
  EXPECT_EQ(one.person, "LEE");
  EXPECT_EQ(one.resume.format, 3);
  EXPECT_EQ(one.resume.skills, (std::vector<std::string>{"SELLING", "TYPING"}));
  EXPECT_TRUE(one.resume.job_objective);
  EXPECT_EQ(one.resume.kind, platform::ExportKind::pdf);  // from the extension
  EXPECT_TRUE(one.clock.has_value());

  const CommandLine ad =
      parse_command_line({"resume", "--drive", "A", "--person", "LEE", "--format", "targeted",
                          "--job-ad", "ad.txt", "--to", "md", "--out", "lee.pdf"});
  EXPECT_EQ(ad.resume.job_ad, "ad.txt");
  EXPECT_EQ(ad.resume.kind, platform::ExportKind::md);  // --to wins over the extension

  // Neither --drive nor --person is given: with --all both needs are lifted.
  const CommandLine all =
      parse_command_line({"resume", "--all", "--to", "txt", "--out-dir", "d", "--jobs", "4"});
  EXPECT_TRUE(all.resume.all);
  EXPECT_EQ(all.resume.out_dir, "d");
  EXPECT_EQ(all.resume.jobs, 4u);
  EXPECT_EQ(all.resume.kind, platform::ExportKind::txt);

  // Both lines lack options their commands need; help must be accepted before those checks.
  EXPECT_TRUE(parse_command_line({"resume", "-h"}).help);
  EXPECT_TRUE(parse_command_line({"import", "--help"}).help);
}

TEST(CommandLine, ReadsTheInterchangeCommands) {
  const CommandLine out = parse_command_line(
      {"export", "--home", "/tmp/h", "--drive", "b", "--person", "LEE", "--out", "lee.json"});
  EXPECT_EQ(out.command, Command::export_history);
  EXPECT_EQ(out.drive, 'B');
  EXPECT_EQ(out.person, "LEE");
  EXPECT_EQ(out.out_file, "lee.json");
  const CommandLine in = parse_command_line({"import", "--drive", "A", "--file", "lee.json"});
  EXPECT_EQ(in.command, Command::import_history);
  EXPECT_EQ(in.json_file, "lee.json");
  // import may leave out --person, and the field then stays empty instead of taking a default
  // name.
  EXPECT_FALSE(in.person);

  // Each line has just one fault, so a case that stops throwing points at the one check that was
  // lost.
  const std::vector<std::string> refused[] = {
      {"export", "--drive", "B"},                               // no person
      {"import", "--drive", "B"},                               // no document
      {"export", "--drive", "F", "--person", "LEE"},            // no such drive
      {"import", "--drive", "B", "--file", "x", "--out", "y"},  // export's option
      {"export", "--person", "LEE"},                            // no drive
  };
  for (const auto& arguments : refused) {
    // The test accepts only std::invalid_argument, the type main catches to print the usage.
    EXPECT_THROW(parse_command_line(arguments), std::invalid_argument) << arguments.back();
  }
}

}  // namespace
}  // namespace vocato::app
