/*
 * Feeds hand-built rows to summarise and compares the header's tables with the expected entries,
 * mostly byte by byte. Small builders make the records and rows, and others turn parts of a header
 * into vectors that can be compared. Several tests run summarise more than once on one header, as
 * successive saves would, because what an earlier pass left behind is part of the expected result.
 * Rows are listed in table order with the deleted ones last wherever their place decides which
 * slot or entry they clear.
 */
#include "history/header_summary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/position_slot.h"

namespace vocato::history {
namespace {

using records::HeaderRecord;
using records::HistoryRecord;
using records::PositionSlot;
using records::SkillUsage;

// All records share this person code, so two keys differ only in type, sort value and part number.
const records::PersonCode lee = records::person_code_from("LEEBEXAMPL");

// Type, sort value and person code together decide whether two rows are parts of one entry; the
// part number then selects which bytes of the slot are written.
HistoryRecord record_of(std::uint8_t type, std::uint16_t sort_value, std::uint8_t part) {
  HistoryRecord record;
  records::RecordKey key(lee, type, {}, part);
  key.set_sort_value(sort_value);
  record.set_key(key);
  return record;
}

// Leaves filed_key and filed unset, which suits unchanged and inserted rows. A replace or delete
// needs them before a skill can be taken out of the usage table, so those rows come from
// replaced() and deleted().
SummaryRow row_of(int section, int position, int occurrence, const HistoryRecord& record,
                  std::uint8_t action = ' ') {
  SummaryRow row;
  row.section = section;
  row.position = position;
  row.occurrence = occurrence;
  row.record = record;
  row.action = action;
  return row;
}

// A deleted group: the journal's image is the emptied group, the record as
// filed holds what is taken out.
SummaryRow deleted(int section, int position, int occurrence, const HistoryRecord& filed) {
  HistoryRecord emptied;
  emptied.set_key(filed.key());
  // Only the bytes behind the key are blanked. The summaries still read the type and part number
  // from the key to find what the deleted row clears.
  records::fill_bytes(emptied.bytes(), records::bytes_at(15, 128), ' ');
  SummaryRow row = row_of(section, position, occurrence, emptied, 'D');
  row.filed_key = filed.key();
  row.filed = filed;
  return row;
}

// Part 1 of a position: "from" at 15-16, "to" (past positions) at 17-18.
HistoryRecord dates_part(std::uint8_t type, std::uint16_t sort_value, std::int16_t from,
                         std::int16_t to) {
  HistoryRecord record = record_of(type, sort_value, 1);
  record.set_int16_at(15, from);
  // For type 20 the "to" argument is ignored, as bytes 17-18 belong to the job title there.
  if (type == 40) record.set_int16_at(17, to);
  return record;
}

// Part 5 of a past position: six skill codes at 15-26, the first one given.
HistoryRecord skills_part(std::uint16_t sort_value, std::int16_t first_code) {
  HistoryRecord record = record_of(40, sort_value, 5);
  // Zeroes all six codes first, so the five not given compare equal to the untouched codes of a
  // slot built by slot_of.
  record.fill(records::bytes_at(15, 26), 0);
  record.set_int16_at(15, first_code);
  return record;
}

// Returns the whole slot, so a test also notices a change in bytes it does not name.
std::vector<std::uint8_t> slot_bytes(const HeaderRecord& header, int k) {
  const PositionSlot slot = header.position_slot(k);
  return {slot.bytes().begin(), slot.bytes().end()};
}

// A slot as bytes: duration (two bytes), six skill codes, employment type
// and supervision, the mark, an unwritten byte, "from" and "to".
std::vector<std::uint8_t> slot_of(const std::string& duration,
                                  const std::vector<std::int16_t>& skills,
                                  const std::string& employment, char mark, std::int16_t from,
                                  std::int16_t to) {
  PositionSlot slot;
  slot.set_text(PositionSlot::duration_field, duration);
  // Codes are numbered from 1. A list shorter than six leaves the remaining codes as a new slot
  // has them, which is also how a cleared skills part must look.
  for (std::size_t j = 0; j < skills.size(); ++j)
    slot.set_skill_code(static_cast<int>(j) + 1, skills[j]);
  if (!employment.empty()) slot.set_text(PositionSlot::part_two_field, employment);
  slot.set_training_mark(static_cast<std::uint8_t>(mark));
  slot.set_from_date(from);
  slot.set_to_date(to);
  return {slot.bytes().begin(), slot.bytes().end()};
}

// The two-byte binary form of a count. months(0) is therefore two zero bytes, which differs from
// the two spaces that stand for an unknown duration.
std::string months(std::int16_t count) {
  return records::int16_text(count);
}

TEST(PositionSlots, ThePresentPositionHasAStartButNoEndOrDuration) {
  HeaderRecord header;
  HistoryRecord part1 = dates_part(20, 9000, 10506, 0);
  part1.set_text(records::bytes_at(17, 39), "ENGINEER");  // the title, never a date
  HistoryRecord part2 = record_of(20, 9000, 2);
  part2.set_text(records::bytes_at(52, 53), "13");
  HistoryRecord part5 = record_of(20, 9000, 5);
  // Puts 101 to 106 at bytes 15, 17, 19, 21, 23 and 25.
  for (int j = 0; j < 6; ++j) part5.set_int16_at(15 + 2 * j, static_cast<std::int16_t>(101 + j));
  const HistoryRecord part9 = record_of(20, 9000, 9);
  // Four parts of one entry fill slot 1 together. Part 1 sets the mark to 'N' and part 9 then
  // turns it to 'Y', so part 9 has to come after part 1.
  const SummaryRow rows[] = {row_of(7, 1, 1, part1), row_of(7, 2, 1, part2),
                             row_of(8, 1, 1, part5, 'I'), row_of(8, 2, 1, part9, 'I')};
  summarise(header, rows);
  EXPECT_EQ(slot_bytes(header, 1),
            slot_of("  ", {101, 102, 103, 104, 105, 106}, "13", 'Y', 10506, 0));
  EXPECT_EQ(header.present_start_date(), 10506);
}

TEST(PositionSlots, DurationsCountMonthsAcross2000) {
  struct Case {
    std::int16_t from;
    std::int16_t to;
    std::string duration;
  };
  // Dates are the years since 1900 times 100 plus the month: 9911 is November 1999 and 10002 is
  // February 2000, 3 months apart. From 8001 to 12512 it is 45 years and 11 months, or 551. A date
  // of 0 is blank and makes the duration two spaces, while equal dates give a real 0.
  const Case cases[] = {
      {9506, 9612, months(18)},  {9911, 10002, months(3)},   {9912, 9912, months(0)},
      {10112, 10201, months(1)}, {8001, 12512, months(551)}, {0, 10201, "  "},
      {9506, 0, "  "},
  };
  for (const Case& c : cases) {
    // A new header for each case, so no duration from the case before can hide a missing write.
    HeaderRecord header;
    const SummaryRow rows[] = {row_of(10, 1, 1, dates_part(40, 9000, c.from, c.to))};
    summarise(header, rows);
    EXPECT_EQ(slot_bytes(header, 2), slot_of(c.duration, {}, "", 'N', c.from, c.to))
        << c.from << " to " << c.to;
  }
}

TEST(PositionSlots, TheSixthAndLaterPastPositionsShareTheLastSlot) {
  HeaderRecord header;
  std::vector<SummaryRow> rows;
  // Occurrence k goes to slot k + 1 up to slot 7, so 6, 7 and 8 all write slot 7 and the "from"
  // date of the eighth, 9800, remains.
  for (int k = 1; k <= 8; ++k) {
    const auto from = static_cast<std::int16_t>(9000 + 100 * k);
    rows.push_back(row_of(10, 1, k, dates_part(40, static_cast<std::uint16_t>(k), from, from + 1)));
  }
  summarise(header, rows);
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(header.position_slot(k + 1).from_date(), 9000 + 100 * k) << "slot " << k + 1;
  EXPECT_EQ(header.position_slot(7).from_date(), 9800) << "the last one applied wins";
}

TEST(PositionSlots, DeletedRowsClearTheRightSlot) {
  const HistoryRecord first = dates_part(40, 100, 10001, 10106);
  const HistoryRecord second = dates_part(40, 200, 9601, 9912);
  const HistoryRecord second_skills = skills_part(200, 77);
  const HistoryRecord third = dates_part(40, 300, 9001, 9512);
  const HistoryRecord third_skills = skills_part(300, 88);

  // The save before: three past positions in slots 2 to 4.
  HeaderRecord header;
  // Dates and skills of one position stand in different sections but carry the same occurrence,
  // which is what brings them into the same slot.
  const SummaryRow saved[] = {row_of(10, 1, 1, first), row_of(10, 1, 2, second),
                              row_of(11, 1, 2, second_skills), row_of(10, 1, 3, third),
                              row_of(11, 1, 3, third_skills)};
  summarise(header, saved);
  EXPECT_EQ(slot_bytes(header, 4), slot_of(months(71), {88}, "", 'N', 9001, 9512));

  // The second one deleted: its rows sort behind the live ones, the third
  // moves up to slot 3 and slot 4 is cleared (its dates are not).
  const SummaryRow middle_gone[] = {
      row_of(10, 1, 1, first),   row_of(10, 1, 2, third),          row_of(11, 1, 2, third_skills),
      deleted(10, 1, 3, second), deleted(11, 1, 3, second_skills),
  };
  summarise(header, middle_gone);
  EXPECT_EQ(slot_bytes(header, 2), slot_of(months(17), {}, "", 'N', 10001, 10106));
  EXPECT_EQ(slot_bytes(header, 3), slot_of(months(71), {88}, "", 'N', 9001, 9512));
  // The deleted rows have no live part left and slot 4 was not filled in this pass, so they clear
  // it: duration to zero bytes, skills to 0 and the mark to a space.
  EXPECT_EQ(slot_bytes(header, 4), slot_of(std::string(2, '\0'), {}, "", ' ', 9001, 9512));

  // A part of a live position deleted: cleared in that position's own slot,
  // whatever page number the deleted row got.
  const std::vector<std::uint8_t> slot4 = slot_bytes(header, 4);
  // The deleted skills row has occurrence 3, which alone would point to slot 4. Its dates row is
  // still live with occurrence 2, so the skills are cleared in slot 3.
  const SummaryRow part_gone[] = {row_of(10, 1, 1, first), row_of(10, 1, 2, third),
                                  deleted(11, 1, 3, third_skills)};
  summarise(header, part_gone);
  EXPECT_EQ(slot_bytes(header, 3), slot_of(months(71), {}, "", 'N', 9001, 9512));
  EXPECT_EQ(slot_bytes(header, 4), slot4);

  // The shared last slot keeps the live position that filled it.
  HeaderRecord shared;
  std::vector<SummaryRow> seven;
  for (int k = 1; k <= 6; ++k)
    seven.push_back(row_of(10, 1, k, dates_part(40, static_cast<std::uint16_t>(k), 9001, 9101)));
  // Occurrence 7 also maps to slot 7, which the sixth live position has just filled. The deleted
  // row must leave it alone, so the 12 months from 9001 to 9101 remain.
  seven.push_back(deleted(10, 1, 7, dates_part(40, 7, 8001, 8101)));
  summarise(shared, seven);
  EXPECT_EQ(slot_bytes(shared, 7), slot_of(months(12), {}, "", 'N', 9001, 9101));
}

std::vector<std::uint8_t> header_bytes(const HeaderRecord& header, int first, int last) {
  const auto slice = header.slice(records::bytes_at(first, last));
  return {slice.begin(), slice.end()};
}

std::vector<std::uint8_t> bytes(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (const int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

// A concurrent position: dates at 15-18, three skill codes at 65-70.
HistoryRecord concurrent(std::uint16_t sort_value, std::int16_t from, std::int16_t to,
                         std::int16_t skill) {
  // The three codes are consecutive, so each shows up at its own place in the expected bytes.
  // Codes such as 0x0102 have two different bytes and also reveal a swapped byte order.
  HistoryRecord record = record_of(30, sort_value, 1);
  record.set_int16_at(15, from);
  record.set_int16_at(17, to);
  record.set_int16_at(65, skill);
  record.set_int16_at(67, static_cast<std::int16_t>(skill + 1));
  record.set_int16_at(69, static_cast<std::int16_t>(skill + 2));
  return record;
}

TEST(DurationTable, OneEntryPerConcurrentPositionTheFifthSharingTheLast) {
  HeaderRecord header;
  const SummaryRow rows[] = {
      row_of(9, 1, 1, concurrent(1, 9911, 10002, 0x0102)),
      row_of(9, 2, 1, concurrent(2, 0, 10002, 0x0304)),
      row_of(9, 3, 1, concurrent(3, 9001, 9101, 0x0506)),
      row_of(9, 4, 1, concurrent(4, 9001, 9201, 0x0708)),
      row_of(9, 5, 1, concurrent(5, 9001, 9301, 0x090A)),
      deleted(9, 1, 2, concurrent(6, 9001, 9401, 0x0B0C)),
  };
  summarise(header, rows);
  // Four entries of eight bytes: the months, then three codes, low byte first. The first row gives
  // 3, 0 for its 3 months and 2, 1 for 0x0102. The second has no "from" date and gets two spaces.
  // The fifth row replaces the fourth, so the last entry holds 36 months instead of 24.
  EXPECT_EQ(header_bytes(header, 356, 387),
            bytes({3,  0, 2, 1, 3, 1, 4, 1, ' ', ' ', 4,  3, 5,  3, 6,  3,
                   12, 0, 6, 5, 7, 5, 8, 5, 36,  0,   10, 9, 11, 9, 12, 9}))
      << "the fifth row wins the last entry; a deleted row never clears it";

  // Deleted rows behind two live ones clear the entries after them.
  const SummaryRow fewer[] = {row_of(9, 1, 1, concurrent(1, 9911, 10002, 0x0102)),
                              row_of(9, 2, 1, concurrent(3, 9001, 9101, 0x0506)),
                              deleted(9, 1, 2, concurrent(2, 0, 10002, 0x0304))};
  summarise(header, fewer);
  // Entry counting starts again with each pass. The two live rows take entries 1 and 2, the
  // deleted row zeroes entry 3, and entry 4 keeps its 36 months because no row reaches it.
  EXPECT_EQ(header_bytes(header, 356, 387),
            bytes({3, 0, 2, 1, 3, 1, 4, 1, 12, 0, 6,  5, 7,  5, 8,  5,
                   0, 0, 0, 0, 0, 0, 0, 0, 36, 0, 10, 9, 11, 9, 12, 9}));
}

// An additional past position: dates at 15-18, skill at 65-66, employment
// type, supervision and training given at 124-126.
HistoryRecord additional(std::uint16_t sort_value, std::int16_t from, std::int16_t to,
                         std::int16_t skill, std::string_view details) {
  HistoryRecord record = record_of(45, sort_value, 1);
  record.set_int16_at(15, from);
  record.set_int16_at(17, to);
  record.set_int16_at(65, skill);
  // Byte by byte: a text copied in here makes GCC 12 at -O3 report a false
  // -Wstringop-overflow.
  for (std::size_t i = 0; i < details.size() && i < 3; ++i)
    record.set_byte_at(124 + static_cast<int>(i), static_cast<std::uint8_t>(details[i]));
  return record;
}

TEST(AdditionalPositionTable, ThreeEntriesAndTheirToDates) {
  HeaderRecord header;
  // The dates are byte patterns rather than real months. This table stores them without working
  // out a duration, so distinct bytes can show where each value lands.
  const SummaryRow rows[] = {
      row_of(12, 1, 1, additional(1, 0x0201, 0x0302, 0x0504, "13Y")),
      row_of(12, 2, 1, additional(2, 0x0706, 0x0807, 0x0A09, "22N")),
      row_of(12, 3, 1, additional(3, 0x0C0B, 0x0D0C, 0x0F0E, "31N")),
      row_of(12, 4, 1, additional(4, 0x1111, 0x1111, 0x1111, "44Y")),  // no room: ignored
  };
  summarise(header, rows);
  // Three seven-byte entries fill 388 to 408 and their "to" dates fill 409 to 414. A fourth entry
  // would start at 409, over those dates. The five zero bytes at the end show that nothing is
  // written behind them.
  EXPECT_EQ(header_bytes(header, 388, 419),
            bytes({1,  2,  4,   5,   '1', '3', 'Y', 6, 7, 9,  10, '2', '2', 'N', 11, 12,
                   14, 15, '3', '1', 'N', 2,   3,   7, 8, 12, 13, 0,   0,   0,   0,  0}));

  const SummaryRow second_gone[] = {
      row_of(12, 1, 1, additional(1, 0x0201, 0x0302, 0x0504, "13Y")),
      deleted(12, 1, 2, additional(2, 0x0706, 0x0807, 0x0A09, "22N")),
  };
  summarise(header, second_gone);
  // Bytes 395 to 401 are the second entry: "from" date and skill code become 0, and the three
  // details become spaces.
  EXPECT_EQ(header_bytes(header, 395, 401), bytes({0, 0, 0, 0, ' ', ' ', ' '}));
  EXPECT_EQ(header.additional_to_date(2), 0x0807) << "a deleted entry keeps its to date";
}

// Drops the empty entries at the end so that expected lists can be short. An empty entry between
// used ones is kept, so a table that failed to close up would not match.
std::vector<SkillUsage> usage_of(const HeaderRecord& header) {
  std::vector<SkillUsage> used;
  for (int e = 1; e <= HeaderRecord::skill_usage_table.count; ++e)
    used.push_back(header.skill_usage(e));
  while (!used.empty() && used.back() == SkillUsage{}) used.pop_back();
  return used;
}

// A skill-bearing record of `type` holding `code` at the type's place.
HistoryRecord skilled(std::uint8_t type, std::uint16_t sort_value, std::int16_t code) {
  // The type must be one that bears a skill, because the result of skill_use_of is dereferenced
  // without a check.
  HistoryRecord record = record_of(type, sort_value, 1);
  record.set_int16_at(records::skill_use_of(type)->code_position, code);
  return record;
}

// The filed record tells which skill to take out and the image which to put in; the two may be the
// same record.
SummaryRow replaced(int section, const HistoryRecord& filed, const HistoryRecord& image) {
  SummaryRow row = row_of(section, 1, 1, image, 'R');
  row.filed_key = filed.key();
  row.filed = filed;
  return row;
}

TEST(SkillUsageTable, AddsRemovesAndReplacesSkills) {
  struct Case {
    const char* what;
    std::vector<SkillUsage> before;
    std::vector<SummaryRow> rows;
    std::vector<SkillUsage> after;
  };
  const HistoryRecord talk = skilled(70, 1, 33);
  const HistoryRecord paper = skilled(72, 1, 33);
  const HistoryRecord course_a = skilled(52, 1, 7);
  const HistoryRecord course_b = skilled(52, 2, 7);
  // Thirty entries with codes 1 to 30 and mask 1 leave none free. Type 52 adds bit 2, so the last
  // mask becomes 1 | 2 = 3 while its code stays 30 and code 99 is not stored.
  std::vector<SkillUsage> full;
  for (std::int16_t code = 1; code <= 30; ++code) full.push_back({1, code});
  std::vector<SkillUsage> full_after = full;
  full_after.back().mask = 3;
  // Each entry is written as mask, then code. Types 70 and 72 contribute 16 and 32, so sharing
  // skill 33 gives 48, and deleting the type 70 record leaves 32. In the replace from skill 7 to
  // 8, entry {2, 7} loses its only bit and goes, {16, 8} moves up, and adding bit 2 makes it {18,
  // 8}.
  const Case cases[] = {
      {"every type that uses a skill sets its bit in one entry",
       {},
       {row_of(13, 1, 1, talk, 'I'), row_of(14, 1, 1, paper, 'I'),
        row_of(3, 1, 1, skilled(51, 1, 9))},
       {{48, 33}, {1, 9}}},
      {"deleting one of two users of a skill leaves the other's bit",
       {{48, 33}},
       {deleted(13, 1, 1, talk), row_of(14, 1, 1, paper)},
       {{32, 33}}},
      {"a bit stays while another record of the type holds the skill",
       {{2, 7}},
       {row_of(4, 1, 1, course_a), deleted(4, 2, 1, course_b)},
       {{2, 7}}},
      {"an entry left without bits goes and the later ones close up",
       {{2, 7}, {16, 8}, {1, 9}},
       {deleted(4, 1, 1, course_a)},
       {{16, 8}, {1, 9}}},
      {"a replace takes the skill out and puts it back at the end",
       {{2, 7}, {16, 8}},
       {replaced(4, course_a, course_a)},
       {{16, 8}, {2, 7}}},
      {"a replace moves a bit to the new skill",
       {{2, 7}, {16, 8}},
       {replaced(4, course_a, skilled(52, 1, 8))},
       {{18, 8}}},
      {"with a full table an unknown skill's bit lands on the last entry",
       full,
       {row_of(3, 1, 1, skilled(52, 1, 99), 'I')},
       full_after},
      {"a record without a skill changes nothing",
       {{2, 7}},
       {row_of(4, 1, 1, skilled(52, 1, 0), 'I'), deleted(4, 1, 1, skilled(54, 1, 0))},
       {{2, 7}}},
  };
  for (const Case& c : cases) {
    HeaderRecord header;
    for (std::size_t e = 0; e < c.before.size(); ++e)
      header.set_skill_usage(static_cast<int>(e) + 1, c.before[e]);
    summarise(header, c.rows);
    const std::vector<SkillUsage> after = usage_of(header);
    // Stops on a different length, because the loop below uses one index for both lists.
    ASSERT_EQ(after.size(), c.after.size()) << c.what;
    for (std::size_t e = 0; e < after.size(); ++e) {
      EXPECT_EQ(after[e].mask, c.after[e].mask) << c.what << ", entry " << e + 1;
      EXPECT_EQ(after[e].code, c.after[e].code) << c.what << ", entry " << e + 1;
    }
  }
}

}  // namespace
}  // namespace vocato::history
