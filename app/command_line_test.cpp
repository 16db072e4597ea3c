#include "app/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vocato::app {
namespace {

TEST(CommandLine, AcceptsTheHeadlessOptions) {
  const CommandLine line =
      parse_command_line({"--home", "/tmp/h", "--keys", "k.txt", "--screens", "s.txt", "--attrs",
                          "--clock", "2005-06-30 23:59:58"});
  EXPECT_EQ(line.home, "/tmp/h");
  EXPECT_EQ(line.keys_file, "k.txt");
  EXPECT_EQ(line.screens_file, "s.txt");
  EXPECT_TRUE(line.attributes);
  ASSERT_TRUE(line.clock.has_value());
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
    EXPECT_EQ(line.help, c.help) << c.arguments.back();
    EXPECT_EQ(line.version, c.version) << c.arguments.back();
  }
  // The version is the program's, not a command's option.
  EXPECT_THROW(parse_command_line({"export", "--version"}), std::invalid_argument);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
    try {
      parse_command_line(c.arguments);
      ADD_FAILURE() << "accepted " << c.arguments.front();
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_LT(message.size(), 200u);
      EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
    }
  }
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
  EXPECT_FALSE(in.person);

  const std::vector<std::string> refused[] = {
      {"export", "--drive", "B"},                               // no person
      {"import", "--drive", "B"},                               // no document
      {"export", "--drive", "F", "--person", "LEE"},            // no such drive
      {"import", "--drive", "B", "--file", "x", "--out", "y"},  // export's option
      {"export", "--person", "LEE"},                            // no drive
  };
  for (const auto& arguments : refused) {
    EXPECT_THROW(parse_command_line(arguments), std::invalid_argument) << arguments.back();
  }
}

}  // namespace
}  // namespace vocato::app
