#include "app/command_line.h"

#include <cstdio>
#include <stdexcept>

#include "platform/message_text.h"

namespace vocato::app {

namespace {

// An argument quoted in a message, escaped and cut as any outside text.
std::string quoted(const std::string& text) {
  return "\"" + platform::excerpt_for_message(text) + "\"";
}

platform::DateTime parse_clock(const std::string& text) {
  platform::DateTime at;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &at.year, &at.month, &at.day, &at.hour,
                  &at.minute, &at.second, &tail) != 6 ||
      at.month < 1 || at.month > 12 || at.day < 1 || at.day > 31 || at.hour > 23 ||
      at.minute > 59 || at.second > 59 || at.year < 1900 || at.hour < 0 || at.minute < 0 ||
      at.second < 0) {
    throw std::invalid_argument("--clock wants \"YYYY-MM-DD HH:MM:SS\", not " + quoted(text));
  }
  return at;
}

// The value of the option at `i`, which moves on to it.
std::string value_after(const std::vector<std::string>& arguments, std::size_t& i) {
  if (i + 1 >= arguments.size()) throw std::invalid_argument(arguments[i] + " needs a value");
  return arguments[++i];
}

char parse_drive(const std::string& text) {
  if (text.size() == 1) {
    const char letter =
        static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
    if (letter >= 'A' && letter <= 'E') return letter;
  }
  throw std::invalid_argument("--drive wants a drive letter from A to E, not " + quoted(text));
}

// export and import: their own options, and the ones they need.
CommandLine parse_interchange(Command command, const std::vector<std::string>& arguments) {
  CommandLine line;
  line.command = command;
  const bool exporting = command == Command::export_history;
  const std::string name = exporting ? "export" : "import";
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const auto value = [&] { return value_after(arguments, i); };
    if (option == "--home") {
      line.home = value();
    } else if (option == "--drive") {
      line.drive = parse_drive(value());
    } else if (option == "--person") {
      line.person = value();
    } else if (option == "--out" && exporting) {
      line.out_file = value();
    } else if (option == "--file" && !exporting) {
      line.json_file = value();
    } else if (option == "--clock") {
      line.clock = parse_clock(value());
    } else if (option == "--help" || option == "-h") {
      line.help = true;
    } else {
      std::string message = "unknown option " + platform::excerpt_for_message(option);
      message.append(" of ").append(name);
      throw std::invalid_argument(message);
    }
  }
  if (line.help) return line;
  if (line.drive == 0) throw std::invalid_argument(name + " needs --drive");
  if (exporting && !line.person) throw std::invalid_argument("export needs --person");
  if (!exporting && !line.json_file) throw std::invalid_argument("import needs --file");
  return line;
}

}  // namespace

std::string usage_text() {
  return "usage: vocato [--home DIR]\n"
         "       vocato --home DIR --keys FILE [--screens FILE] [--attrs] [--clock \"YYYY-MM-DD "
         "HH:MM:SS\"]\n"
         "       vocato export [--home DIR] --drive X --person NAME [--out FILE]\n"
         "       vocato import [--home DIR] --drive X --file FILE.json [--person NAME]\n";
}

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  if (!arguments.empty() && arguments.front() == "export")
    return parse_interchange(Command::export_history, arguments);
  if (!arguments.empty() && arguments.front() == "import")
    return parse_interchange(Command::import_history, arguments);
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const auto value = [&] { return value_after(arguments, i); };
    if (option == "--home") {
      line.home = value();
    } else if (option == "--keys") {
      line.keys_file = value();
    } else if (option == "--screens") {
      line.screens_file = value();
    } else if (option == "--attrs") {
      line.attributes = true;
    } else if (option == "--clock") {
      line.clock = parse_clock(value());
    } else if (option == "--help" || option == "-h") {
      line.help = true;
    } else if (option == "--version") {
      line.version = true;
    } else {
      throw std::invalid_argument("unknown option " + platform::excerpt_for_message(option));
    }
  }
  if (!line.keys_file && (line.screens_file || line.attributes)) {
    throw std::invalid_argument("--screens and --attrs need --keys");
  }
  return line;
}

}  // namespace vocato::app
