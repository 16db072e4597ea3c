/*
 * Runs check_skill against real skill files on a test machine's drive A. Each test types a skill
 * with the answer keys already queued, then looks at the verdict, the value handed back and, where
 * files matter, their bytes. Whether the user was asked is read from the screens recorded at each
 * wait for a key.
 */
#include "entry/skill_check.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_support/screen_text.h"
#include "entry/test_support/form_fixture.h"
#include "history/stored_values.h"
#include "platform/fault_injector.h"
#include "records/catalog_slot.h"
#include "records/skill_files.h"

namespace vocato::entry {
namespace {

using records::padded_skill_name;
using vocato::testing::text_at;

class SkillCheckTest : public ::testing::Test {
 protected:
  // The answer is queued before the call because check_skill reads it while it runs. The typed
  // text is padded first, as a form field would hold it.
  history::FieldCheck check(const std::string& typed, const std::string& keys = "") {
    f.program.machine.type(keys);
    return check_skill(f.program.ctx.toolkit, f.program.keys, padded_skill_name(typed), *f.skills);
  }
  std::string file(const std::string& name) const {
    return vocato::testing::read_file(f.program.machine.drive_dir('A') / name);
  }
  // Whether the add question was asked at any wait.
  bool asked() const {
    // The question is wiped from row 23 after a "Y", so the final screen cannot tell; the recorded
    // waits can. A text of n characters that starts at column 3 ends at column n + 2.
    for (std::size_t n = 0; n < f.program.keys.waits(); ++n) {
      const auto question = std::string(skill_message::add_question);
      if (text_at(f.program.keys.at_wait(n), 23, 3, 2 + static_cast<int>(question.size())) ==
          question)
        return true;
    }
    return false;
  }

  testing::FormFixture f;
};

TEST_F(SkillCheckTest, AKnownSkillInLowerCaseIsAcceptedAsTyped) {
  const history::FieldCheck result = check("public speaking");
  EXPECT_EQ(result.verdict, history::Verdict::accepted);
  EXPECT_EQ(result.value, padded_skill_name("public speaking"));
  EXPECT_FALSE(asked());
}

TEST_F(SkillCheckTest, BlankAndTheInvalidSkillTextPassWithoutAQuestion) {
  EXPECT_EQ(check("").verdict, history::Verdict::accepted);
  // The helper pads this text too, so the test also fails if padding changes it: the comparison in
  // check_skill is exact.
  EXPECT_EQ(check(std::string(history::invalid_skill_text)).verdict, history::Verdict::accepted);
  EXPECT_FALSE(asked());
}

TEST_F(SkillCheckTest, AddingASkillWritesTheCatalogAndTheTableWithOneCode) {
  const history::FieldCheck result = check("beekeeping", "y");
  EXPECT_TRUE(asked());
  EXPECT_EQ(result.verdict, history::Verdict::accepted);
  EXPECT_EQ(result.value, padded_skill_name("BEEKEEPING"));
  EXPECT_EQ(text_at(f.program.machine.screen, 23, 1, 77), std::string(77, ' '));

  // The fixture's catalog starts empty, so the first free slot is 1, with code 32001 and the
  // file's first 22 bytes.
  const std::string expected = records::CatalogSlot(32001, "BEEKEEPING").text({1, 22});
  EXPECT_EQ(file("LEE.CAT").substr(0, 22), expected);
  // The five sample skills fill records 1 to 5, so slot 1 is record 6, which starts at offset 5 *
  // 22 = 110.
  const std::size_t n = testing::sample_skills().size();
  EXPECT_EQ(file("TMP.SKL").substr(n * 22, 22), expected) << "record n + 1";

  // The skill is on file now: typed again it needs no question.
  f.reopen_skills();
  // An unchanged count of waits shows that no key was asked for at all.
  const std::size_t waits = f.program.keys.waits();
  EXPECT_EQ(check("Beekeeping").verdict, history::Verdict::accepted);
  EXPECT_EQ(f.program.keys.waits(), waits);
}

TEST_F(SkillCheckTest, AnsweringNoRefusesWithoutAMessageAndWritesNothing) {
  const std::string catalog = file("LEE.CAT");
  const std::string table = file("TMP.SKL");
  const history::FieldCheck result = check("beekeeping", "n");
  EXPECT_EQ(result.verdict, history::Verdict::refused);
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(result.value, padded_skill_name("BEEKEEPING"));
  EXPECT_EQ(file("LEE.CAT"), catalog);
  EXPECT_EQ(file("TMP.SKL"), table);
}

// A disk that cannot take the new skill refuses it and leaves both files as
// they were: they change together or not at all.
TEST_F(SkillCheckTest, ADiskFullOfTheSkillLeavesBothFilesAsTheyWere) {
  const std::string catalog = file("LEE.CAT");
  const std::string table = file("TMP.SKL");
  f.program.machine.faults.fail(platform::Operation::write, "TMP.SKL", 61);
  const history::FieldCheck result = check("beekeeping", "y");
  EXPECT_EQ(result.verdict, history::Verdict::refused);
  EXPECT_EQ(result.message, "Your User Catalog could not be written: the disk is full.");
  EXPECT_EQ(file("LEE.CAT"), catalog);
  EXPECT_EQ(file("TMP.SKL"), table);
  // The same skill typed again must now be written, so the failed attempt may leave neither a
  // taken slot nor a closed file.
  EXPECT_EQ(check("beekeeping", "y").verdict, history::Verdict::accepted)
      << "the files are open again";
}

TEST_F(SkillCheckTest, AFullUserCatalogRefusesWithItsMessage) {
  std::array<std::string, 10> full;
  for (std::size_t k = 0; k < full.size(); ++k) full[k] = "OWN SKILL " + std::to_string(k + 1);
  // The open skill files are let go before the catalog is written anew, then opened again to read
  // the ten taken slots.
  f.skills.reset();
  testing::write_user_catalog(*f.program.machine.drives, "A:LEE.CAT", full);
  f.reopen_skills();
  const history::FieldCheck result = check("beekeeping");
  EXPECT_EQ(result.verdict, history::Verdict::refused);
  EXPECT_EQ(result.message, skill_message::catalog_full);
  EXPECT_FALSE(asked());
}

}  // namespace
}  // namespace vocato::entry
