/*
 * Drives the program with scripted keys through the new-name dialogue and checks the screen, the
 * session and the files on the data drive. A script that runs out leaves the dialogue waiting,
 * which lets a test look at row 17 at that moment; one that reaches the hub shows that the person
 * was accepted. The parameterised suites cover refused file names, the exact bytes of a new
 * person's files, and disk faults injected at successive steps of creating them. Comparing all
 * files before and after shows that a failure leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pick/test_support/pick_fixture.h"
#include "platform/fault_injector.h"

namespace vocato::pick::test {
namespace {

const std::string inadvisable =
    "INADVISABLE TO USE THIS NAME.  Press any key to Re-enter new filename";
const std::string invalid = "INVALID FILENAME.  Press any key to Re-enter new filename";
const std::string duplicate = "DUPLICATE FILENAME.  Press any key to Re-enter new filename";
const std::string file_name_prompt = "Enter Name for future file retrieval (up to 8 letters) :";

// The existing person SMITH, then "New File" and the name Ann Lee.
const std::string to_file_name_prompt = "S<Down><Enter>Ann Lee<Enter>";

struct RefusalCase {
  const char* label;
  std::string typed;
  const std::string* message;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.label;
}

class FileNameRefusalTest : public PickTest, public ::testing::WithParamInterface<RefusalCase> {};

// The script stops right after the refused name, so the refusal is still on the screen waiting for
// its key.
TEST_P(FileNameRefusalTest, IsShownOnRowSeventeenAndNothingIsWritten) {
  add_person("SMITH", header_bytes("John Smith"));
  const auto before = all_files();
  ASSERT_EQ(run(to_file_name_prompt + GetParam().typed), End::keys_out);
  const std::string& message = *GetParam().message;
  EXPECT_EQ(text(17, 1, static_cast<int>(message.size())), message) << dump();
  EXPECT_EQ(colours(17, 1), bar);
  // The third argument of text is the last column, not a length. The INVALID message fills columns
  // 1 to 57, so columns 58 to 77 must be 20 blanks, with nothing left of the typed name.
  EXPECT_EQ(text(17, static_cast<int>(message.size()) + 1, 77),
            std::string(77 - message.size(), ' '));
  EXPECT_EQ(all_files(), before);
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.DMO")), header_bytes("John Smith"));
}

// NEW FILE holds a space too, but the reserved-name check comes first, so it is called inadvisable
// and not invalid. Names such as a/b have no space and pass that check; they are refused when the
// files are opened.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameRefusalTest,
    ::testing::Values(RefusalCase{"new", "new<Enter>", &inadvisable},
                      // Eight characters end the prompt without RETURN.
                      RefusalCase{"new_file", "New File", &inadvisable},
                      RefusalCase{"newfile", "nEwFiLe<Enter>", &inadvisable},
                      RefusalCase{"inner_space", "SMITH J<Enter>", &invalid},
                      RefusalCase{"duplicate_any_case", "smith<Enter>", &duplicate},
                      RefusalCase{"slash", "a/b<Enter>", &invalid},
                      RefusalCase{"dot_dot", "..<Enter>", &invalid},
                      RefusalCase{"parent_path", "../x<Enter>", &invalid},
                      RefusalCase{"star", "*<Enter>", &invalid},
                      RefusalCase{"drive_letter", "B:X<Enter>", &invalid},
                      // File names stay DOS names: ASCII only.
                      RefusalCase{"accented", "\xC3\x85NG<Enter>", &invalid},
                      RefusalCase{"box_character", "\xE2\x94\xB4<Enter>", &invalid},
                      RefusalCase{"empty", "<Enter>", &invalid}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

TEST_F(PickTest, AfterARefusalOnlyTheFileNameIsAskedAgain) {
  add_base_set({{1, "TYPING"}});
  add_person("SMITH", header_bytes("John Smith"));
  // The x answers the refusal's key wait and is not taken as the first letter of the next name.
  ASSERT_EQ(run(to_file_name_prompt + "new<Enter>x"), End::keys_out);
  EXPECT_EQ(text(17, 1, 56), file_name_prompt) << dump();
  EXPECT_EQ(colours(17, 1), bar);
}

TEST_F(PickTest, ARefusedNameIsFollowedByAnAcceptedOne) {
  add_base_set({{1, "TYPING"}});
  add_person("SMITH", header_bytes("John Smith"));
  // Each x dismisses one refusal: smith is a duplicate, a/b is invalid, and annlee is accepted on
  // the third try.
  ASSERT_EQ(run(to_file_name_prompt + "smith<Enter>xa/b<Enter>xannlee<Enter>"), End::hub) << dump();
  EXPECT_EQ(hub_session->file_name, "ANNLEE");
  // The name taken from the header keeps one trailing blank, unlike the trimmed form the session
  // holds while the file name is asked.
  EXPECT_EQ(hub_session->person_name, "Ann Lee ");
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.DMO")), header_bytes("John Smith"));
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.CAT")), std::string(220, ' '));
}

// `person_code` lists the ten bytes expected at the start of the header, and `person_name` the
// session's name afterwards.
struct NewPersonCase {
  const char* label;
  std::string typed_name;
  std::vector<int> person_code;
  std::string person_name;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const NewPersonCase& c, std::ostream* out) {
  *out << c.label;
}

class NewPersonTest : public PickTest, public ::testing::WithParamInterface<NewPersonCase> {};

TEST_P(NewPersonTest, GetsItsHeaderAndBlankUserCatalog) {
  const NewPersonCase& c = GetParam();
  add_base_set({{1, "TYPING"}});
  // With no person on the disk New File is the first entry, so Enter takes it without a <Down>.
  ASSERT_EQ(run("S<Enter>" + c.typed_name + "<Enter>annlee<Enter>"), End::hub) << dump();

  std::string expected;
  for (const int b : c.person_code) expected += static_cast<char>(b);
  std::string name = c.typed_name;
  name.resize(31, ' ');
  // The record is 10 code bytes, 4 blanks, 31 name characters, 153 blanks and 314 zero bytes, 512
  // in all.
  expected += std::string(4, ' ') + name + std::string(153, ' ') + std::string(314, '\0');
  ASSERT_EQ(expected.size(), 512u);
  EXPECT_EQ(vocato::testing::read_file(on_a("ANNLEE.DMO")), expected);
  EXPECT_EQ(vocato::testing::read_file(on_a("ANNLEE.CAT")), std::string(220, ' '));
  EXPECT_FALSE(std::filesystem::exists(on_a("ANNLEE.OMN")));
  EXPECT_FALSE(std::filesystem::exists(on_a("ANNLEE.OKY")));
  EXPECT_EQ(hub_session->file_name, "ANNLEE");
  EXPECT_EQ(hub_session->person_name, c.person_name);
  EXPECT_EQ(hub_session->data_drive, "A");
}

// A double or leading space changes the code but not the stored name. A double space after Ann
// yields the single word Ann, so the last-name part is four blanks; a leading space yields no word
// at all, so both parts are blank.
INSTANTIATE_TEST_SUITE_P(
    Names, NewPersonTest,
    ::testing::Values(NewPersonCase{"ann_lee",
                                    "Ann Lee",
                                    {0x4C, 0x45, 0x45, 0x20, 0xF5, 0x41, 0x4E, 0x4E, 0x1D, 0x01},
                                    "Ann Lee "},
                      NewPersonCase{"double_space",
                                    "Ann  Lee",
                                    {0x20, 0x20, 0x20, 0x20, 0x7F, 0x41, 0x4E, 0x4E, 0x1D, 0x01},
                                    "Ann  Lee "},
                      NewPersonCase{"leading_space",
                                    " Ann Lee",
                                    {0x20, 0x20, 0x20, 0x20, 0x7F, 0x20, 0x20, 0x20, 0x9F, 0x01},
                                    " Ann Lee "}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// `name` is the file the fault is tied to. Open faults give it with the drive letter, the others
// without.
struct FaultCase {
  const char* label;
  platform::Operation operation;
  const char* name;
  int error_number;
  std::string row_17;  // what row 17 shows while the key is awaited
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.label;
}

class NewPersonFaultTest : public PickTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void SetUp() override {
    add_base_set({{1, "TYPING"}});
    // The fault is armed before any key is played and is spent by the first attempt; the retry
    // test below depends on that.
    machine.faults.fail(GetParam().operation, GetParam().name, GetParam().error_number);
  }
};

TEST_P(NewPersonFaultTest, WaitsForAKey) {
  ASSERT_EQ(run("S<Enter>Ann Lee<Enter>annlee<Enter>"), End::keys_out);
  // An empty row_17 means a wholly blank row, since make_person_files wipes the prompt before it
  // writes.
  EXPECT_EQ(text(17, 1, 77), GetParam().row_17 + std::string(77 - GetParam().row_17.size(), ' '))
      << dump();
}

TEST_P(NewPersonFaultTest, LeavesNoHalfMadePersonAndAsksForTheFileNameAgain) {
  const auto before = all_files();
  ASSERT_EQ(run("S<Enter>Ann Lee<Enter>annlee<Enter>x"), End::keys_out);
  EXPECT_EQ(text(17, 1, 56), file_name_prompt) << dump();
  EXPECT_EQ(all_files(), before);
}

// A leftover ANNLEE.DMO from the failed attempt would make the second annlee a duplicate, so
// reaching the hub also proves the cleanup.
TEST_P(NewPersonFaultTest, TheSameNameIsAcceptedOnceTheFaultIsGone) {
  ASSERT_EQ(run("S<Enter>Ann Lee<Enter>annlee<Enter>xannlee<Enter>"), End::hub) << dump();
  EXPECT_EQ(vocato::testing::read_file(on_a("ANNLEE.CAT")), std::string(220, ' '));
  EXPECT_EQ(vocato::testing::read_file(on_a("ANNLEE.DMO")).size(), 512u);
}

// The first two faults hit while the files are opened and blame the name. The other three come
// after the prompt was blanked, while the files are written, synced or renamed for the commit.
INSTANTIATE_TEST_SUITE_P(
    Faults, NewPersonFaultTest,
    ::testing::Values(FaultCase{"catalog_not_created", platform::Operation::open, "A:ANNLEE.CAT",
                                platform::error_number::permission_denied, invalid},
                      FaultCase{"header_not_opened", platform::Operation::open, "A:ANNLEE.DMO",
                                platform::error_number::disk_not_ready, invalid},
                      // Any other failure of the dialogue: a key, no message.
                      FaultCase{"header_not_written", platform::Operation::write, "ANNLEE.DMO",
                                platform::error_number::device_io, ""},
                      FaultCase{"catalog_not_made_durable", platform::Operation::sync, "ANNLEE.CAT",
                                platform::error_number::device_io, ""},
                      FaultCase{"commit_not_marked", platform::Operation::rename, ".vocato-commit",
                                platform::error_number::device_io, ""}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// A disk too full for the new person's files is no fault of the name: the
// disk-full message, and the run ends after a key with no file left.
class FullDiskTest : public PickTest, public ::testing::WithParamInterface<platform::Operation> {};

TEST_P(FullDiskTest, EndsTheRunWithTheDiskFullMessage) {
  add_base_set({{1, "TYPING"}});
  const auto before = all_files();
  machine.faults.fail(GetParam(),
                      GetParam() == platform::Operation::open ? "A:ANNLEE.CAT" : "ANNLEE.CAT",
                      platform::error_number::disk_full);
  ASSERT_EQ(run("S<Enter>Ann Lee<Enter>annlee<Enter>k"), End::run_ended) << dump();
  EXPECT_EQ(status, 1);
  EXPECT_NE(dump().find("*** Disk Full error *** *** on drive A ***"), std::string::npos) << dump();
  // The open step runs under the trap that blames the name, so a full disk has to be told apart
  // there.
  EXPECT_EQ(dump().find("INVALID FILENAME"), std::string::npos) << dump();
  EXPECT_EQ(all_files(), before);
}

INSTANTIATE_TEST_SUITE_P(Steps, FullDiskTest,
                         ::testing::Values(platform::Operation::open, platform::Operation::write),
                         [](const auto& test_case) {
                           return std::string(
                               test_case.param == platform::Operation::open ? "open" : "write");
                         });

TEST_F(PickTest, ANameWithPcLettersIsStoredInPcCodesAndShownBack) {
  add_base_set({{1, "TYPING"}});
  // Zoë Ångström, with a letter the PC character set lacks (ő) typed between.
  ASSERT_EQ(run("S<Enter>Zo\xC3\xAB \xC3\x85ngstr\xC5\x91\xC3\xB6m<Enter>zoe<Enter>"), End::hub)
      << dump();
  // Each accented letter becomes one byte: ë is 0x89, Å is 0x8F and ö is 0x94. The refused ő
  // leaves no gap.
  const std::string name = "Zo\x89 \x8Fngstr\x94m";
  EXPECT_EQ(vocato::testing::read_file(on_a("ZOE.DMO")).substr(14, 31),
            name + std::string(19, ' '));
  EXPECT_EQ(hub_session->person_name, name + " ");
  EXPECT_EQ(machine.screen.beeps(), 1) << "the letter it lacks is refused with a beep";
}

}  // namespace
}  // namespace vocato::pick::test
