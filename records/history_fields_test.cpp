// The byte positions the résumé reads, against the shipped forms that store
// them: a field moved in the forms, or a position mistyped here, would make
// the résumé print the wrong bytes without any other test noticing.
#include "records/history_fields.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "records/screen_definitions.h"
#include "records/sections.h"

namespace vocato::records::fields {
namespace {

namespace fs = std::filesystem;

// The stored fields of one record type and part: first and last byte.
using Spans = std::set<std::pair<int, int>>;
using StoredFields = std::map<std::pair<int, int>, Spans>;

// Every stored field of the shipped forms, by the key of its group.
StoredFields shipped_fields() {
  // Binary mode matters because the form file holds raw bytes, which a text stream may translate
  // as line ends on some platforms.
  std::ifstream in(fs::path(VOCATO_DATA_DIR) / "system" / "CVFORMS.SCN", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto forms = records::ScreenDefinitions::from_bytes(bytes);
  StoredFields stored;
  for (int section = records::section::first_history; section <= records::section::last_history;
       ++section) {
    const records::FieldList fields = forms.field_list(section);
    // The key carries over from one field to the next: a key field sets it, and the fields after
    // it are filed under it until another key field starts a new group. A section can therefore
    // fill several parts.
    std::pair<int, int> key;
    for (const records::FieldDescriptor& field : fields.fields()) {
      if (field.is_key()) {
        key = {field.record_type(), field.part_number()};
        continue;
      }
      // The header stores every field as its characters.
      const int width = section == records::section::demographics
                            ? (field.start_position() == 0 ? 0 : field.width())
                            : field.history_stored_width();
      // A width of 0 marks a field that is not stored, such as a demographics field whose start
      // position is 0. Both ends of a span are inclusive, so a field at byte 20 with width 5 is
      // kept as 20-24.
      if (width > 0)
        stored[key].insert({field.start_position(), field.start_position() + width - 1});
    }
  }
  return stored;
}

// True when the forms' fields of `spans` cover `field` exactly: one field,
// or fields side by side (a phone number and its extension).
bool covered_exactly(const Spans& spans, Field field) {
  // The walk goes from span to span. For a field at 10 with width 10, last is 19; spans 10-12 and
  // 13-19 move next to 13 and then to 20, which ends the loop. A field of width 0 would pass
  // without any span being looked at, so the cases need real widths.
  int next = field.position;
  const int last = field.position + field.width - 1;
  while (next <= last) {
    // The set is ordered by first byte and then by last, so when several spans start at the same
    // byte the shortest one is followed.
    const auto found = std::find_if(spans.begin(), spans.end(),
                                    [next](const auto& span) { return span.first == next; });
    // No span starting at next means a gap, or a field that begins in the middle of a stored one.
    // A span reaching past last means the form stores more there than the field reads.
    if (found == spans.end() || found->second > last) return false;
    next = found->second + 1;
  }
  return true;
}

// The cases name sections while the stored fields are grouped by record type, so this makes the
// first half of the lookup key.
int type_of(int section_number) {
  return records::record_type_of(section_number);
}

// Dates and skill codes are declared as bare positions; the width of 2 is added here, so position
// 20 stands for bytes 20-21.
Field int16_at(int position) {
  return {position, 2};
}
Field byte_at(int position) {
  return {position, 1};
}

// One expectation: the field must be found in each of the listed parts, not just in one of them.
// The label serves only the failure message and may repeat, since the message also gives type and
// part.
struct ReadField {
  const char* what;
  int type;
  std::vector<int> parts;
  Field field;
};

// The test first collects the expectations, then looks up each one among the spans of its own type
// and part. A field stored at the right bytes of another part does not count.
TEST(HistoryFields, AreWhereTheShippedFormsStoreThem) {
  const std::vector<int> part_1 = {1};
  const std::vector<int> duties = {position_part::first_duties, position_part::second_duties};
  // Parts that share a layout are listed together, so one case checks the same field in each of
  // them.
  const std::vector<int> accomplishments = {6, 7, position_part::last_accomplishment};
  // Sections with a common layout are grouped here, and the loops below repeat the same cases for
  // each section's record type.
  const int dated[] = {type_of(section::training), type_of(section::academic_awards),
                       type_of(section::licenses)};
  const int listed[] = {type_of(section::publications), type_of(section::presentations),
                        type_of(section::civic_activities)};
  // In the references, parts 1, 3 and 5 carry name, title, organisation and phone, while 2, 4 and
  // 6 carry the address. The two groups need separate part lists, because a field looked up in the
  // wrong half would not be found.
  std::vector<ReadField> cases = {
      {"street", 10, part_1, demographics::street},
      {"city", 10, part_1, demographics::city},
      {"state", 10, part_1, demographics::state},
      {"zip", 10, part_1, demographics::zip},
      {"zip+4", 10, part_1, demographics::zip_plus_four},
      {"home phone", 10, part_1, demographics::home_phone},
      {"office phone", 10, part_1, demographics::office_phone},
      {"e-mail", 10, part_1, demographics::email},
      {"web address", 10, part_1, demographics::web},
      {"status", type_of(section::high_school), part_1, byte_at(high_school::status)},
      {"graduation year", type_of(section::high_school), part_1,
       int16_at(high_school::graduation_year)},
      {"from", type_of(section::high_school), part_1, int16_at(high_school::from_date)},
      {"to", type_of(section::high_school), part_1, int16_at(high_school::to_date)},
      {"school", type_of(section::high_school), part_1, high_school::school},
      {"completed", type_of(section::post_high_school), part_1,
       int16_at(post_high_school::completed_year)},
      {"school", type_of(section::post_high_school), part_1, post_high_school::school},
      {"field of study", type_of(section::post_high_school), part_1,
       post_high_school::field_of_study},
      {"degree", type_of(section::post_high_school), part_1, post_high_school::degree},
      {"level", type_of(section::post_high_school), part_1, byte_at(post_high_school::level)},
      {"objective", type_of(section::objective), part_1, first_half},
      {"objective", type_of(section::objective), part_1, second_half},
      {"name", type_of(section::references), {1, 3, 5}, reference::name},
      {"title", type_of(section::references), {1, 3, 5}, reference::title},
      {"organisation", type_of(section::references), {1, 3, 5}, reference::organisation},
      {"phone", type_of(section::references), {1, 3, 5}, reference::phone},
      {"street", type_of(section::references), {2, 4, 6}, reference::street},
      {"city", type_of(section::references), {2, 4, 6}, reference::city},
      {"state", type_of(section::references), {2, 4, 6}, reference::state},
      {"zip", type_of(section::references), {2, 4, 6}, reference::zip},
  };
  for (const int t : dated) {
    cases.push_back({"year", t, part_1, int16_at(dated_entry::year)});
    cases.push_back({"text", t, part_1, dated_entry::text});
    cases.push_back({"skill", t, part_1, int16_at(dated_entry::skill)});
  }
  for (const int t : listed) {
    cases.push_back({"year", t, part_1, int16_at(listed_entry::year)});
    cases.push_back({"skill", t, part_1, int16_at(listed_entry::skill)});
    cases.push_back({"first text", t, part_1, listed_entry::first_text});
    cases.push_back({"second text", t, part_1, listed_entry::second_text});
  }
  const std::pair<int, PositionAddress> positions[] = {
      {type_of(section::present_position), present_position},
      {type_of(section::past_position), past_position}};
  for (const auto& [t, position] : positions) {
    cases.push_back({"from", t, part_1, int16_at(position.from_date)});
    // A to_date of 0 means the layout has no such field. Real positions count from 1, so a case
    // for it would look for a span at byte 0.
    if (position.to_date != 0) cases.push_back({"to", t, part_1, int16_at(position.to_date)});
    // Writing std::pair out in the first element settles the element type of the list; the braced
    // elements after it convert to that type.
    for (const auto& [what, field] : {std::pair{"title", position.title},
                                      {"employer", position.employer},
                                      {"street", position.street},
                                      {"city", position.city},
                                      {"state", position.state},
                                      {"zip", position.zip}}) {
      cases.push_back({what, t, part_1, field});
    }
    // The employment part has its own duties field, while the further duties parts are read as two
    // halves, so the two need different cases.
    cases.push_back({"duties", t, {position_part::employment}, employment_duties});
    cases.push_back({"duties", t, duties, first_half});
    cases.push_back({"duties", t, duties, second_half});
    cases.push_back({"skills", t, {position_part::skills}, position_skill_codes});
    cases.push_back({"accomplishment", t, accomplishments, first_half});
    cases.push_back({"accomplishment", t, accomplishments, second_half});
  }
  const std::pair<int, DatedPosition> dated_positions[] = {
      {type_of(section::concurrent_positions), concurrent_position},
      {type_of(section::additional_past_positions), additional_position}};
  // These positions keep their text in part 1 beside the dates, title and employer, so no further
  // parts are checked.
  for (const auto& [t, position] : dated_positions) {
    cases.push_back({"from", t, part_1, int16_at(position.from_date)});
    cases.push_back({"to", t, part_1, int16_at(position.to_date)});
    cases.push_back({"title", t, part_1, position.title});
    cases.push_back({"employer", t, part_1, position.employer});
    cases.push_back({"text", t, part_1, position.text});
  }

  const StoredFields stored = shipped_fields();
  // With nothing stored every lookup below would miss, so an empty result stops the test here,
  // where the cause is plain.
  ASSERT_FALSE(stored.empty());
  for (const ReadField& c : cases) {
    for (const int part : c.parts) {
      const auto found = stored.find({c.type, part});
      // A missing group ends the test, since found is dereferenced on the next line. A wrong
      // position only records a failure, so one run reports all of those it reaches.
      ASSERT_NE(found, stored.end()) << "no form stores type " << c.type << " part " << part;
      EXPECT_TRUE(covered_exactly(found->second, c.field))
          << c.what << " of type " << c.type << " part " << part << ": bytes " << c.field.position
          << "-" << c.field.position + c.field.width - 1;
    }
  }
}

}  // namespace
}  // namespace vocato::records::fields
