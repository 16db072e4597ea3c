/*
 * Matches a command's arguments, one by one and by exact name, against a table of options, then
 * sets a bool or hands over the next argument. The options refer to the caller's variables, so
 * those must outlive the reading.
 */
#include "app/option_reader.h"

#include <algorithm>
#include <stdexcept>

#include "platform/message_text.h"

namespace vocato::app {

Option flag_option(std::string_view name, bool& set) {
  return {name, &set, {}};
}

Option text_option(std::string_view name, std::optional<std::string>& into) {
  return {name, nullptr, [&into](const std::string& value) { into = value; }};
}

void read_options(const std::vector<std::string>& arguments, std::size_t first,
                  std::span<const Option> options, std::string_view command) {
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto option = std::ranges::find(options, argument, &Option::name);
    if (option == options.end()) {
      std::string message = "unknown option " + platform::excerpt_for_message(argument);
      if (!command.empty()) message.append(" of ").append(command);
      throw std::invalid_argument(message);
    }
    if (option->flag != nullptr) {
      *option->flag = true;
      continue;
    }
    if (i + 1 >= arguments.size()) throw std::invalid_argument(argument + " needs a value");
    // The increment consumes the value here, so one spelled like an option, as in --out --all, is
    // taken as the value.
    option->take(arguments[++i]);
  }
}

}  // namespace vocato::app
