/*
 * Checks how tally_skills turns a person's header into one row per skill reference, with months in
 * primary and secondary places, a ps code and marks. The headers are filled here, through slot()
 * for positions and directly for the additional positions and the usage table, or come from the
 * sample person. They are tallied against a fixed today and a lookup from skill code to reference,
 * and row_for() then finds rows by reference, so those checks do not depend on row order.
 */
#include "history/skill_tally.h"

#include <gtest/gtest.h>

#include <map>

#include "records/dates.h"
#include "records/test_support/sample_person.h"

namespace vocato::history {
namespace {

using records::HeaderRecord;
using records::PositionSlot;

// Codes 1-99 are in the table at record code + 100; others are unknown.
long lookup(std::int16_t code) {
  // Code 3 gives 103; code 500 gives 0, the reference that unknown codes share.
  return code > 0 && code < 100 ? code + 100 : 0;
}

PositionSlot slot(std::int16_t from, std::int16_t to, std::array<std::int16_t, 6> skills,
                  char supervision = ' ', char mark = 'N') {
  PositionSlot s;
  const auto months = records::duration_months(from, to);
  if (months) {
    s.set_duration(static_cast<std::int16_t>(*months));
  } else {
    // When the two dates yield no span, the duration is stored blank, not as a number.
    s.set_duration_blank();
  }
  // Skill places count from 1 and the array from 0, so skills[3] lands in place 4, which the tests
  // below expect to count as secondary.
  for (int j = 1; j <= 6; ++j) s.set_skill_code(j, skills[static_cast<std::size_t>(j - 1)]);
  s.set_byte_at(PositionSlot::supervision_position, static_cast<std::uint8_t>(supervision));
  s.set_training_mark(static_cast<std::uint8_t>(mark));
  s.set_from_date(from);
  s.set_to_date(to);
  return s;
}

// The result refers into the tally, so the tally must outlive it. A missing reference throws,
// which fails the test with the reference named.
const TallyRow& row_for(const SkillTally& tally, long ref) {
  for (const TallyRow& row : tally) {
    if (row.skill_ref == ref) return row;
  }
  throw std::out_of_range("no row for " + std::to_string(ref));
}

// Dates are (year - 1900) * 100 + month, so 126 * 100 + 12 here. Fixing today keeps the expected
// months independent of the clock.
constexpr std::int16_t today = 12612;  // December 2026

TEST(TallySkills, CountsOverlappingPositionsOnce) {
  struct Case {
    const char* name;
    std::vector<PositionSlot> past;  // slots 2.. in the order the save fills them
    int primary_months;
  };
  // Expected figures are differences between months, with shared months counted once. June 1998 to
  // June 2003 is 60 and January 2000 to December 2005 is 71; a position from January 1998 to June
  // 2001 then adds only the 24 months before January 2000.
  const Case cases[] = {
      {"one position from 1998 to 2003", {slot(9806, 10306, {1})}, 60},
      {"two positions one after the other",
       {slot(10307, 11902, {1}), slot(9806, 10306, {1})},
       187 + 60},
      {"an earlier position ending inside the counted one adds the months before it",
       {slot(10001, 10512, {1}), slot(9801, 10106, {1})},
       71 + 24},
      {"a position inside the counted one adds nothing",
       {slot(10001, 10512, {1}), slot(10201, 10212, {1})},
       71},
      {"a position ending with the counted one adds the months before it",
       {slot(10001, 10512, {1}), slot(9901, 10512, {1})},
       71 + 12},
      {"a position without dates adds nothing", {slot(10001, 10512, {1}), slot(0, 10512, {1})}, 71},
  };
  for (const Case& c : cases) {
    HeaderRecord header;
    // The first past position goes to slot 2, because slot 1 belongs to the present position,
    // which these cases leave unset.
    for (std::size_t k = 0; k < c.past.size(); ++k)
      header.set_position_slot(static_cast<int>(k + 2), c.past[k]);
    const SkillTally tally = tally_skills(header, today, lookup);
    // Must stop the test on failure, since tally[0] is read next. One row also shows that the zero
    // codes in the other five places produce none.
    ASSERT_EQ(tally.size(), 1u) << c.name;
    EXPECT_EQ(tally[0].primary_months, c.primary_months) << c.name;
    EXPECT_EQ(tally[0].total_months, c.primary_months) << c.name;
  }
}

TEST(TallySkills, CountsThePresentPositionFromItsStartToToday) {
  HeaderRecord header;
  header.set_present_start_date(11903);  // March 2019
  PositionSlot present = slot(11903, 0, {1, 0, 0, 2, 0, 0}, '3');
  // With no stored duration, the 93 months have to come from the dates: March 2019 to December
  // 2026 is 7 * 12 + 9.
  present.set_duration_blank();
  header.set_position_slot(1, present);
  header.set_position_slot(2, slot(9806, 10306, {1, 0, 0, 0, 0, 2}, '2'));
  const SkillTally tally = tally_skills(header, today, lookup);
  ASSERT_EQ(tally.size(), 2u);
  const TallyRow& primary = row_for(tally, 101);
  EXPECT_EQ(primary.primary_months, 93 + 60) << "93 months to December 2026, then 1998-2003";
  EXPECT_EQ(primary.ps_code, 4);
  const TallyRow& secondary = row_for(tally, 102);
  EXPECT_EQ(secondary.primary_months, 0);
  // Skill 2 stands in place 4 of the present position and place 6 of the past one, so both spans
  // count as secondary.
  EXPECT_EQ(secondary.secondary_months, 93 + 60);
  EXPECT_EQ(secondary.ps_code, 1) << "used only in secondary places";
  // The strongest supervision of the positions that used it: the present
  // position's management, not the past one's supervision read after it.
  EXPECT_EQ(primary.supervision_mark, 'M');
  EXPECT_EQ(primary.training_mark, 'N');
}

// The arguments are primary and secondary months. These pairs give 1 without primary months, 2
// when primary is the smaller, 3 when it equals or exceeds secondary, and 4 when there is primary
// time only.
TEST(TallySkills, PsCodes) {
  EXPECT_EQ(ps_code_of(0, 0), 1);
  EXPECT_EQ(ps_code_of(0, 12), 1);
  EXPECT_EQ(ps_code_of(5, 12), 2);
  EXPECT_EQ(ps_code_of(12, 0), 4);
  EXPECT_EQ(ps_code_of(12, 12), 3);
  EXPECT_EQ(ps_code_of(13, 12), 3);
}

TEST(TallySkills, TakesTheAdditionalPositionsAndTheUsageTable) {
  HeaderRecord header;
  records::AdditionalPositionEntry entry;
  entry.set_from_date(9501);
  entry.set_skill_code(3);
  entry.set_text(records::AdditionalPositionEntry::details_field, "12Y");
  header.set_additional_position(1, entry);
  // January 1995 to May 1998 gives the 40 months expected below.
  header.set_additional_to_date(1, 9805);
  // Codes 1..30 in the usage table, code 3 with every bit; code 500 is in
  // no table and shares row 0 with any other unknown code.
  header.set_skill_usage(1, {127, 3});
  // Fills entries 2 to 29 with codes 12 to 39, which the lookup turns into references 112 to 139.
  for (int i = 2; i <= 29; ++i) header.set_skill_usage(i, {1, static_cast<std::int16_t>(i + 10)});
  header.set_skill_usage(30, {16, 500});
  const SkillTally tally = tally_skills(header, today, lookup);
  const TallyRow& additional = row_for(tally, 103);
  EXPECT_EQ(additional.primary_months, 40);
  EXPECT_EQ(additional.supervision_mark, 'S');
  EXPECT_EQ(additional.training_mark, 'Y');
  for (char TallyRow::*mark :
       {&TallyRow::education_mark, &TallyRow::training_mark, &TallyRow::award_mark,
        &TallyRow::license_mark, &TallyRow::publication_mark, &TallyRow::presentation_mark,
        &TallyRow::civic_mark}) {
    EXPECT_EQ(additional.*mark, 'Y');
  }
  EXPECT_EQ(row_for(tally, 139).education_mark, 'Y') << "the table's second half counts too";
  EXPECT_EQ(row_for(tally, 0).publication_mark, 'Y');
  // One row for code 3, which the additional position and the usage table share, 28 for codes 12
  // to 39, and row 0.
  EXPECT_EQ(tally.size(), 30u);
  // Bit 1 sets the education mark: code 3 and the 28 codes after it have that bit, the unknown
  // code with 16 does not.
  EXPECT_EQ(count_marked(tally, &TallyRow::education_mark), 29);
  EXPECT_EQ(count_marked(tally, &TallyRow::civic_mark), 1);
}

TEST(TallySkills, TheSamplePerson) {
  const auto person = records::test::sample_person();
  // This map hides the namespace for plain uses of the name, but records:: still reaches the
  // namespace, because a variable is ignored before a double colon.
  std::map<std::int16_t, long> records;
  long r = 0;
  for (const auto& [code, name] : records::test::sample_skills()) records[code] = ++r;
  const SkillTally tally = tally_skills(person.header(), today, [&](std::int16_t code) {
    // Testing with contains first keeps operator[] from adding an entry for an unknown code.
    return records.contains(code) ? records[code] : 0;
  });
  std::map<long, int> months;
  for (const TallyRow& row : tally) months[row.skill_ref] = row.total_months;
  EXPECT_EQ(months[records[1097]], 93 + 187 + 60) << "coordinating in all three positions";
  EXPECT_EQ(months[records[1181]], 93 + 187);
  EXPECT_EQ(months[records[1157]], 93 + 60);
  EXPECT_EQ(months[records[1025]], 93 + 187) << "secondary in the present and the last position";
  EXPECT_EQ(months[records[1121]], 40);
  // Reading through operator[] gives 0 for a skill without a row as well as for a row without
  // months.
  EXPECT_EQ(months[records[1145]], 0);
}

}  // namespace
}  // namespace vocato::history
