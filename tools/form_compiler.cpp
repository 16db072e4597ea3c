// vocato-formc SRC OUT           compiles the forms source to the screen-definition file
// vocato-formc --names SRC OUT.h  writes the header of the forms' field names and counts
#include <span>
#include <string_view>

#include "form_field_names.h"
#include "form_source.h"
#include "source_io.h"

int main(int argc, char** argv) {
  using namespace vocato::tools;
  const std::span<char*> args(argv, static_cast<std::size_t>(argc));
  if (args.size() > 1 && std::string_view(args[1]) == "--names") {
    return run_one_source_compiler("vocato-formc --names SRC OUT.h", args.subspan(1),
                                   load_form_source, encode_field_names);
  }
  return run_one_source_compiler("vocato-formc SRC OUT", args, load_form_source,
                                 encode_form_records);
}
