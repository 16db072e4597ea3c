/*
 * Drives the person list with scripted keys and checks the screen, the files on disk and the
 * session that reaches the hub. Each test lays out the disk first, sets a fault where it needs
 * one, and then calls run. A script that runs out gives End::keys_out and leaves the screen as it
 * stood at that wait for a key, which is how a picture in mid-dialogue is examined. The End value
 * is asserted before the rest, because the later checks mean nothing if the run stopped elsewhere,
 * and hub_session holds a value only after End::hub.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pick/test_support/pick_fixture.h"
#include "platform/fault_injector.h"

namespace vocato::pick::test {
namespace {

// Pads to two digits (1 gives P01, 10 gives P10), so the names sort in number order and have equal
// width on the screen.
std::string person(int k) {
  return (k < 10 ? "P0" : "P") + std::to_string(k);
}

struct ListCase {
  int persons;
  int shown;  // entries shown, "New File" included
  bool new_file;
};

// Names the case in test output by its number of persons.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const ListCase& c, std::ostream* out) {
  *out << c.persons << "_persons";
}

class PersonListTest : public PickTest, public ::testing::WithParamInterface<ListCase> {};

// With no keys the run stops at the first wait, so the list is checked as first drawn.
TEST_P(PersonListTest, ShowsAtMostTenEntries) {
  const ListCase& c = GetParam();
  for (int k = 1; k <= c.persons; ++k) add_person(person(k), header_bytes("Person " + person(k)));
  ASSERT_EQ(run(""), End::keys_out);

  // Both columns given to text are included: 5 to 14 are the ten characters of "Filenames:".
  EXPECT_EQ(text(1, 5, 14), "Filenames:") << dump();
  EXPECT_EQ(colours(1, 5), bar);
  for (int k = 1; k <= c.persons && k <= 10; ++k) {
    // Entry k stands on row 3 + k, so ten entries fill rows 4 to 13.
    EXPECT_EQ(text(3 + k, 10, 14), " " + person(k) + " ") << dump();
  }
  if (c.new_file) {
    EXPECT_EQ(text(3 + c.shown, 10, 19), " New File ") << dump();
  }
  // The row below the last entry must be blank. With eleven persons this is row 14, where P11
  // would stand if the limit failed.
  EXPECT_EQ(text(4 + c.shown, 10, 19), std::string(10, ' ')) << dump();
  const std::string maximum = " Maximum files on disk. Choose any existing file or see GUIDE. ";
  // Starting at column 9, the last column is 8 plus the length. The message appears only when "New
  // File" has no row left.
  EXPECT_EQ(text(23, 9, 8 + static_cast<int>(maximum.size())),
            c.new_file ? std::string(maximum.size(), ' ') : maximum);
  EXPECT_EQ(text(17, 12, 28), "Select a filename");
  EXPECT_EQ(colours(17, 2), bar);
}

// The cases lie around the limit: 9 persons leave the tenth row to "New File", 10 take it, and 11
// leave one person unlisted.
INSTANTIATE_TEST_SUITE_P(Disks, PersonListTest,
                         ::testing::Values(ListCase{0, 1, true}, ListCase{9, 10, true},
                                           ListCase{10, 10, false}, ListCase{11, 10, false}));

// Lays out the disk as an interrupted commit leaves it: new copies under dotted names, with or
// without the marker that names their targets. The marker decides whether the next run completes
// the pair or drops it.
TEST_F(PickTest, ACreationCutShortListsTheWholePersonOrNone) {
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked ? "cut after its marker" : "cut before its marker");
    vocato::testing::write_file(on_a(".LEE.DMO.new"), header_bytes("Ann Lee"));
    vocato::testing::write_file(on_a(".LEE.CAT.new"), std::string(220, ' '));
    if (marked) vocato::testing::write_file(on_a(".vocato-commit"), "LEE.CAT\nLEE.DMO\nend\n");
    ASSERT_EQ(run(""), End::keys_out);
    EXPECT_EQ(text(4, 10, 19), marked ? " LEE      " : " New File ") << dump();
    const std::set<std::string> whole{"A/LEE.CAT", "A/LEE.DMO"};
    // Comparing the full set of files also proves that the marker and the dotted copies are gone
    // in both cases.
    EXPECT_EQ(all_files(), marked ? whole : std::set<std::string>{});
    // The marked pass leaves both files behind, and the second pass must start from an empty disk.
    // Removing a file that does not exist is no error here.
    std::filesystem::remove(on_a("LEE.DMO"));
    std::filesystem::remove(on_a("LEE.CAT"));
  }
}

TEST_F(PickTest, SelectShowsTheHelpLinesAndTheBarOnTheFirstEntry) {
  add_person("SMITH", header_bytes("John Smith"));
  ASSERT_EQ(run("S"), End::keys_out);
  EXPECT_EQ(text(17, 1, 77), std::string(77, ' '));
  const std::vector<std::string> help{
      "Move the light bar using the \x18 and \x19 arrow keys. Hit the RETURN key to",
      "select the highlighted file. If `New File' is the only option displayed,",
      "your disk is empty and you must select `New File' to begin a resume."};
  for (int i = 0; i < 3; ++i) {
    const std::string& line = help[static_cast<std::size_t>(i)];
    // One column more than the line is compared, so leftover text directly after it would be
    // noticed.
    EXPECT_EQ(text_from(19 + i, 3, line.size() + 1), line + " ") << dump();
  }
  EXPECT_EQ(colours(4, 10), bar);
  EXPECT_EQ(colours(5, 10), normal);
}

TEST_F(PickTest, QuitToDosEndsTheRunWithoutWriting) {
  add_person("SMITH", header_bytes("John Smith"));
  const auto before = all_files();
  ASSERT_EQ(run("Q"), End::run_ended);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(all_files(), before);
  // A blank first row shows that the list's title bar was cleared on the way out.
  EXPECT_EQ(row(1), std::string(80, ' '));
}

TEST_F(PickTest, AnExistingPersonIsHandedToTheHub) {
  // The skill table is built on the way to the hub, and a missing base set would cost an extra key
  // for the disk prompt.
  add_base_set({{1, "TYPING"}});
  add_person("JONES", header_bytes("Mary Jones"));
  add_person("SMITH", header_bytes("John Smith"));
  // The list is sorted, so JONES has the bar at first and one Down reaches SMITH, although both
  // were added before the run.
  ASSERT_EQ(run("S<Down><Enter>"), End::hub) << dump();
  EXPECT_EQ(hub_session->file_name, "SMITH");
  // The name comes from a 31-character field padded with spaces, of which one is kept.
  EXPECT_EQ(hub_session->person_name, "John Smith ");
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.DMO")), header_bytes("John Smith"));
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.CAT")), std::string(220, ' '));
  EXPECT_EQ(vocato::testing::read_file(on_a("JONES.DMO")), header_bytes("Mary Jones"));
}

TEST_F(PickTest, WithTenPersonsEveryEntryIsAPerson) {
  add_base_set({{1, "TYPING"}});
  for (int k = 1; k <= 10; ++k) add_person(person(k), header_bytes("Person " + person(k)));
  // Up from the first entry wraps to the last. That is P10 here, since ten persons leave no "New
  // File" entry.
  ASSERT_EQ(run("S<Up><Enter>"), End::hub) << dump();
  EXPECT_EQ(hub_session->file_name, "P10");
  EXPECT_EQ(hub_session->person_name, "Person P10 ");
}

TEST_F(PickTest, AFailedListingIsRepeatedAfterTheDiskPrompt) {
  add_person("SMITH", header_bytes("John Smith"));
  // The first listing fails; the key x answers the prompt, and the second listing succeeds. One
  // key read in all proves that the list came back without asking again.
  machine.faults.fail(platform::Operation::list, "DMO", platform::error_number::disk_not_ready);
  ASSERT_EQ(run("x"), End::keys_out);
  EXPECT_EQ(machine.keys_read(), 1u);
  EXPECT_EQ(text(4, 10, 16), " SMITH ") << dump();
  EXPECT_EQ(text(23, 1, 77), std::string(77, ' '));
}

// Why JONES.DMO cannot be opened.
enum class Unreadable { vanished, directory, empty, short_header };

struct UnreadableCase {
  const char* label;
  Unreadable cause;
  // Column on row 23 where the prompt begins; it differs between the two messages.
  int prompt_col;
  std::string prompt;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << c.label;
}

// Puts an unreadable JONES before a sound SMITH. JONES sorts first, so "S<Enter>" picks the bad
// entry without moving the bar.
class UnreadablePersonTest : public PickTest, public ::testing::WithParamInterface<UnreadableCase> {
 protected:
  void SetUp() override {
    switch (GetParam().cause) {
      // The file exists and is therefore listed, but opening it reports that it is not found, as
      // if it had gone in between.
      case Unreadable::vanished:
        add_person("JONES", header_bytes("Mary Jones"));
        machine.faults.fail(platform::Operation::open, "A:JONES.DMO",
                            platform::error_number::file_not_found);
        break;
      case Unreadable::directory:
        // A directory with this name passes for a person in the listing but cannot be opened as a
        // file.
        std::filesystem::create_directory(on_a("JONES.DMO"));
        break;
      case Unreadable::empty:
        add_person("JONES", "");
        break;
      case Unreadable::short_header:
        // One byte short of the 512-byte header record, the closest length that must still be
        // refused.
        add_person("JONES", header_bytes("Mary Jones").substr(0, 511));
        break;
    }
    add_person("SMITH", header_bytes("John Smith"));
  }
};

TEST_P(UnreadablePersonTest, ShowsTheDiskPrompt) {
  ASSERT_EQ(run("S<Enter>"), End::keys_out);
  EXPECT_EQ(text_from(23, GetParam().prompt_col, GetParam().prompt.size()), GetParam().prompt)
      << dump();
}

TEST_P(UnreadablePersonTest, BringsTheListBack) {
  const auto before = all_files();
  ASSERT_EQ(run("S<Enter>x"), End::keys_out);
  // S, Enter and the key that answers the prompt: a fourth read would have ended the run with that
  // key missing.
  EXPECT_EQ(machine.keys_read(), 3u);
  EXPECT_EQ(text(4, 10, 16), " JONES ") << dump();
  EXPECT_EQ(text(5, 10, 16), " SMITH ") << dump();
  EXPECT_EQ(text(17, 12, 28), "Select a filename");
  // Columns 3 to 10 of row 19 held the start of the first help line, so the list is back in its
  // state before S.
  EXPECT_EQ(text(19, 3, 10), std::string(8, ' '));
  EXPECT_EQ(all_files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnreadablePersonTest,
    ::testing::Values(
        UnreadableCase{"vanished", Unreadable::vanished, 23, "Please put   in drive A"},
        UnreadableCase{"directory", Unreadable::directory, 23, "Please put   in drive A"},
        UnreadableCase{"empty", Unreadable::empty, 10,
                       "A:JONES.DMO is damaged: it is shorter than one header record."},
        UnreadableCase{"short_header", Unreadable::short_header, 10,
                       "A:JONES.DMO is damaged: it is shorter than one header record."}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

}  // namespace
}  // namespace vocato::pick::test
