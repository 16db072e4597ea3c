/*
 * Lets one real run lay out the directories, configuration and person, then replaces just what the
 * tests need to differ.
 */
#include "sample_home.h"

#include <filesystem>

#include "platform/test_support/scratch_directory.h"
#include "records/test_support/sample_person.h"

namespace vocato::testing {

ProcessResult make_sample_home(const ScratchDirectory& scratch, const std::string& settings) {
  const HeadlessRun first = run_headless(scratch,
                                         "<Space><Enter><Enter><Enter>an<Enter>C"
                                         "S<Enter>Lee B. Example<Enter>LEE<Enter>CQ");
  if (first.result.status != 0) return first.result;
  const std::filesystem::path home = scratch.path() / "home";
  records::test::sample_person().write(home / "A", "LEE");
  const std::filesystem::path settings_file = home / "vocato.conf";
  // The old text is read whole before the file is rewritten, so the first run's lines stay in
  // front of the appended ones.
  write_file(settings_file, read_file(settings_file) + settings);
  return first.result;
}

}  // namespace vocato::testing
