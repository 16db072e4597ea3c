/*
 * Writes the accomplishments of the present and then the former positions as bullets under one
 * heading. The filter chooses the walk: with it off, each accomplishment record is taken; with it
 * on, only those that follow a skills part naming a targeted code. Both walks feed the same
 * AccomplishmentItems, whose running count helps decide whether the closing notice is given.
 */
#include <algorithm>

#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/byte_field.h"
#include "records/history_fields.h"
#include "records/sections.h"

namespace vocato::compose {

namespace {

using records::HistoryRecord;

bool is_accomplishment(const HistoryRecord& record) {
  const std::uint8_t part = record.key().part_number();
  return part >= records::fields::position_part::first_accomplishment &&
         part <= records::fields::position_part::last_accomplishment;
}

// Whether a position's part 5 names one of `codes` among its six skills;
// whole codes are compared, never bytes of two neighbouring ones.
bool names_any_skill(const HistoryRecord& skills_part, const std::vector<std::int16_t>& codes) {
  const int first = records::fields::position_skill_codes.position;
  // The field is read in steps of two bytes, one 16-bit code at a time.
  for (int at = first; at < first + records::fields::position_skill_codes.width; at += 2) {
    const std::int16_t code = skills_part.int16_at(at);
    // 0 marks an unused slot and is passed over, so it cannot match even if `codes` holds a 0.
    if (code != 0 && std::find(codes.begin(), codes.end(), code) != codes.end()) return true;
  }
  return false;
}

// Turns each record into one bullet and counts it. The bullet has the first half as a piece, and
// the second half only when that holds text.
class AccomplishmentItems {
 public:
  explicit AccomplishmentItems(Composition& c) : c_(c) {}

  void put(const HistoryRecord& record) {
    ++count_;
    resume::Paragraph text{{trimmed(record.text(records::fields::first_half))}};
    if (!records::is_empty_field(record.text(records::fields::second_half))) {
      text.pieces.push_back(trimmed(record.text(records::fields::second_half)));
    }
    c_.resume.add(resume::Bullet{std::move(text)});
  }
  int count() const { return count_; }

 private:
  Composition& c_;
  int count_ = 0;
};

// Every accomplishment of the positions.
void standard_walk(AccomplishmentItems& items, const std::vector<HistoryRecord>& records) {
  for (const HistoryRecord& record : records) {
    if (is_accomplishment(record)) items.put(record);
  }
}

// Only the accomplishments of positions that used a targeted skill.
void targeted_walk(AccomplishmentItems& items, const std::vector<HistoryRecord>& records,
                   const std::vector<std::int16_t>& codes) {
  // Relies on the records' order: a position's accomplishments must directly follow its skills
  // part. After a match the inner loop takes them and moves `i` along, stopping at the first other
  // part. Without a match they are passed over, because the outer loop acts only on skills parts.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].key().part_number() != records::fields::position_part::skills ||
        !names_any_skill(records[i], codes)) {
      continue;
    }
    while (i + 1 < records.size() && is_accomplishment(records[i + 1])) items.put(records[++i]);
  }
}

}  // namespace

void write_accomplishments(Composition& c) {
  c.resume.begin_section(resume::SectionKind::accomplishments, "ACCOMPLISHMENTS");
  AccomplishmentItems items(c);
  const auto walk = [&](const std::vector<HistoryRecord>& records) {
    if (c.filter.on()) {
      targeted_walk(items, records, c.filter.codes());
    } else {
      standard_walk(items, records);
    }
  };
  walk(c.records_of(records::record_type_of(records::section::present_position)));
  // Taken before the former positions are walked, because the count runs on over both walks.
  const int from_present = items.count();
  const auto former = c.records_of(records::record_type_of(records::section::past_position));
  walk(former);
  if (former.empty() && from_present == 0) {
    c.notice({"ATTENTION: No ACCOMPLISHMENTS records ", "           Section Deleted from Resume"});
  }
}

}  // namespace vocato::compose
