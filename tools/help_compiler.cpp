// vocato-helpc SRC OUT   compiles a help source to help text records
#include <span>

#include "help_source.h"
#include "source_io.h"

int main(int argc, char** argv) {
  using namespace vocato::tools;
  return run_compiler("vocato-helpc SRC OUT", std::span(argv, static_cast<std::size_t>(argc)), 1,
                      [](auto sources, auto& errors) -> std::optional<std::string> {
                        HelpSource source = load_help_source(sources[0]);
                        errors = std::move(source.errors);
                        if (!errors.empty()) return std::nullopt;
                        return encode_help_records(source.pages);
                      });
}
