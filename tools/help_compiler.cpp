// vocato-helpc SRC OUT   compiles the help source to help text records
#include <cstdio>
#include <span>
#include <string>

#include "help_source.h"
#include "source_io.h"

int main(int argc, char** argv) {
  const std::span<char*> args(argv, static_cast<std::size_t>(argc));
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: vocato-helpc SRC OUT\n");
    return 2;
  }
  const auto source = vocato::tools::load_help_source(args[1]);
  for (const auto& error : source.errors) {
    std::fprintf(stderr, "%s\n", vocato::tools::format_diagnostic(error).c_str());
  }
  if (!source.ok()) return 1;
  std::string error;
  if (!vocato::tools::write_file_bytes(args[2], vocato::tools::encode_help_records(source.pages),
                                       error)) {
    std::fprintf(stderr, "vocato-helpc: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
