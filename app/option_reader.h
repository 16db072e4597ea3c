#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vocato::app {

// One option a command takes: a flag, whose presence sets a bool, or an
// option whose value (the next argument) is handed to `take`.
struct Option {
  std::string_view name;
  bool* flag = nullptr;
  std::function<void(const std::string& value)> take;
};

Option flag_option(std::string_view name, bool& set);
// An option whose value is kept as it is given.
Option text_option(std::string_view name, std::optional<std::string>& into);
// An option whose value `parse` reads (throwing std::invalid_argument on a
// bad one) into `into`.
template <typename Field, typename Parse>
Option parsed_option(std::string_view name, Field& into, Parse parse) {
  return {name, nullptr, [&into, parse](const std::string& value) { into = parse(value); }};
}

// Reads `arguments` from `first` on, in order, against `options`. Throws
// std::invalid_argument for an option that is not in the table ("unknown
// option X", then " of COMMAND" when `command` is not empty) or that lacks
// its value; what `take` throws goes on unchanged.
void read_options(const std::vector<std::string>& arguments, std::size_t first,
                  std::span<const Option> options, std::string_view command);

}  // namespace vocato::app
