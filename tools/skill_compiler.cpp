// vocato-skillc SRC OUT               compiles one skill list to skill records
// vocato-skillc --check-codes STAMP SRC...
//                                     checks that no code stands in two lists,
//                                     writing STAMP when none does
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skill_source.h"
#include "source_io.h"

namespace {

using vocato::tools::Diagnostic;

int report(std::span<const Diagnostic> errors) {
  for (const Diagnostic& error : errors) {
    std::fprintf(stderr, "%s\n", vocato::tools::format_diagnostic(error).c_str());
  }
  return 1;
}

int write_or_report(const std::string& path, std::string_view bytes) {
  std::string error;
  if (!vocato::tools::write_file_bytes(path, bytes, error)) {
    std::fprintf(stderr, "vocato-skillc: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

int compile(const std::string& source_path, const std::string& output_path) {
  const auto source = vocato::tools::load_skill_source(source_path);
  if (!source.ok()) return report(source.errors);
  return write_or_report(output_path, vocato::tools::encode_skill_records(source.skills));
}

// Errors inside one list are left to that list's own compile step, which
// reports them; repeating them here would only double the build log.
int check_codes(const std::string& stamp_path, std::span<char*> source_paths) {
  std::vector<vocato::tools::SkillSource> sources;
  for (const char* path : source_paths) sources.push_back(vocato::tools::load_skill_source(path));
  const auto repeats = vocato::tools::check_codes_across_files(sources);
  if (!repeats.empty()) return report(repeats);
  return write_or_report(stamp_path, "skill codes checked\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> args(argv, static_cast<std::size_t>(argc));
  if (args.size() >= 4 && std::string_view(args[1]) == "--check-codes") {
    return check_codes(args[2], args.subspan(3));
  }
  if (args.size() == 3 && std::string_view(args[1]).substr(0, 2) != "--") {
    return compile(args[1], args[2]);
  }
  std::fprintf(stderr,
               "usage: vocato-skillc SRC OUT\n"
               "       vocato-skillc --check-codes STAMP SRC...\n");
  return 2;
}
