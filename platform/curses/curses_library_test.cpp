#include "platform/curses/curses_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vocato::platform {
namespace {

using ::testing::HasSubstr;

// A wrong soname or a misspelt entry would only show on a real terminal.
TEST(CursesLibraryTest, SystemLibraryHasEveryEntry) {
  EXPECT_NO_THROW(curses());
}

struct LoadFailure {
  const char* name;
  const char* soname;
  const char* message;
};

class CursesLibraryFailureTest : public testing::TestWithParam<LoadFailure> {};

// A library that cannot serve the backend is an error with a message, never
// a table with a null entry.
TEST_P(CursesLibraryFailureTest, ThrowsWithMessage) {
  const LoadFailure& failure = GetParam();
  try {
    load_curses_library(failure.soname);
    FAIL() << failure.name << " loaded";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(failure.message)) << failure.name;
    EXPECT_THAT(error.what(), HasSubstr(failure.soname)) << failure.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, CursesLibraryFailureTest,
    testing::Values(LoadFailure{"missing", "libvocato-no-such-library.so.0",
                                "cannot load the terminal library"},
                    // The C library is always there and holds none of the curses entries.
                    LoadFailure{"not_curses", "libc.so.6",
                                "the terminal library libc.so.6 has no newterm"}),
    [](const testing::TestParamInfo<LoadFailure>& tested) {
      return std::string(tested.param.name);
    });

}  // namespace
}  // namespace vocato::platform
