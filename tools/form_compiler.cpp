// vocato-formc SRC OUT   compiles the forms source to the screen-definition file
#include <span>

#include "form_source.h"
#include "source_io.h"

int main(int argc, char** argv) {
  using namespace vocato::tools;
  return run_one_source_compiler("vocato-formc SRC OUT",
                                 std::span(argv, static_cast<std::size_t>(argc)), load_form_source,
                                 encode_form_records);
}
