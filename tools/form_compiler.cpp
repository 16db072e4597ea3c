// vocato-formc SRC OUT   compiles the forms source to the screen-definition file
#include <span>

#include "form_source.h"
#include "source_io.h"

int main(int argc, char** argv) {
  using namespace vocato::tools;
  return run_compiler("vocato-formc SRC OUT", std::span(argv, static_cast<std::size_t>(argc)), 1,
                      [](auto sources, auto& errors) -> std::optional<std::string> {
                        FormSource source = load_form_source(sources[0]);
                        errors = std::move(source.errors);
                        if (!errors.empty()) return std::nullopt;
                        return encode_form_records(source);
                      });
}
