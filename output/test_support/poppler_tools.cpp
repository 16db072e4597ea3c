/*
 * Runs a command-line tool on PDF bytes by writing them to a scratch file and collecting what the
 * shell command prints.
 */
#include "output/test_support/poppler_tools.h"

#include <cstdio>
#include <stdexcept>

#include "platform/test_support/scratch_directory.h"

namespace vocato::output::test {

std::string poppler_output(std::string_view tool, std::string_view arguments, std::string_view pdf,
                           std::string_view output) {
  const testing::ScratchDirectory scratch;
  const auto file = scratch.path() / "resume.pdf";
  testing::write_file(file, pdf);
  // Error output joins the normal output, so a failure message below carries the tool's own words.
  const std::string command = std::string(tool) + " " + std::string(arguments) + " '" +
                              file.string() + "' " + std::string(output) + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string printed;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) printed.append(buffer, n);
  // The pipe is read to its end before pclose waits for the exit status; any status but 0 throws.
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed: " + printed);
  return printed;
}

}  // namespace vocato::output::test
