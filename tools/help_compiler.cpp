// vocato-helpc SRC OUT   compiles a help source to help text records
#include <span>

#include "help_source.h"
#include "source_io.h"

int main(int argc, char** argv) {
  using namespace vocato::tools;
  return run_one_source_compiler(
      "vocato-helpc SRC OUT", std::span(argv, static_cast<std::size_t>(argc)), load_help_source,
      [](const HelpSource& source) { return encode_help_records(source.pages); });
}
