#include "common/session_block.h"

#include <gtest/gtest.h>

namespace vocato {
namespace {

// Every program names a drive's files with the same letter, whatever the
// case the session text was given in.
TEST(DriveLetter, IsTheFirstCharacterInUpperCase) {
  struct Case {
    const char* drive;
    char letter;
  };
  for (const Case& c : {Case{"A", 'A'}, Case{"e", 'E'}, Case{"b:", 'B'}, Case{"", '\0'}}) {
    SCOPED_TRACE(c.drive);
    EXPECT_EQ(drive_letter(c.drive), c.letter);
  }
  SessionBlock session;
  session.data_drive = "c";
  session.skill_drive = "D";
  EXPECT_EQ(data_drive_letter(session), 'C');
  EXPECT_EQ(skill_drive_letter(session), 'D');
}

}  // namespace
}  // namespace vocato
