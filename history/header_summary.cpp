#include "history/header_summary.h"

#include <algorithm>
#include <bitset>

#include "records/byte_field.h"
#include "records/dates.h"
#include "records/header_entries.h"
#include "records/position_slot.h"
#include "records/record_types.h"

namespace vocato::history {

namespace {

using records::bytes_at;
using records::Field;
using records::HeaderRecord;
using records::HistoryRecord;
using records::PositionSlot;

// The bytes of a history record the summaries copy.
constexpr int from_date_position = 15;
constexpr int to_date_position = 17;
constexpr Field employment_bytes = bytes_at(52, 53);      // part 2: type and supervision
constexpr Field position_skill_codes = bytes_at(15, 26);  // part 5: six skill codes
constexpr Field concurrent_skill_codes = bytes_at(65, 70);
constexpr int additional_skill_position = 65;
constexpr Field additional_details = bytes_at(124, 126);  // type, supervision, training

// The parts of a position entry the slots summarise.
constexpr std::uint8_t dates_part = 1;
constexpr std::uint8_t employment_part = 2;
constexpr std::uint8_t skills_part = 5;
constexpr std::uint8_t training_part = 9;

constexpr std::uint8_t mark_stored = 'N';
constexpr std::uint8_t mark_training_given = 'Y';
constexpr std::uint8_t mark_cleared = ' ';

// A key's person code, type and sort value: what the parts of one entry share.
constexpr std::size_t entry_prefix_length = records::RecordKey::part_number_offset;

bool same_entry(const records::RecordKey& a, const records::RecordKey& b) {
  return std::equal(a.bytes().begin(), a.bytes().begin() + entry_prefix_length, b.bytes().begin());
}

// Months from `from` to `to`, or two spaces when either date is blank.
template <class PutMonths, class PutBlank>
void put_duration(std::int16_t from, std::int16_t to, PutMonths put_months, PutBlank put_blank) {
  if (const auto months = records::duration_months(from, to)) {
    put_months(static_cast<std::int16_t>(*months));
  } else {
    put_blank();
  }
}

class SummaryPass {
 public:
  SummaryPass(HeaderRecord& header, std::span<const SummaryRow> rows)
      : header_(header), rows_(rows) {}

  void run() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      const SummaryRow& row = rows_[i];
      const std::uint8_t type = row.record.record_type();
      if (type == records::record_type::present_position ||
          type == records::record_type::past_position) {
        position(i);
      } else if (type == records::record_type::concurrent_position) {
        concurrent(row);
      } else if (type == records::record_type::additional_position) {
        additional(row);
      }
      skills(i);
    }
  }

 private:
  // A live row of the same entry as the deleted row i: its parts still stand
  // in the slot of that entry.
  const SummaryRow* live_part_of_same_entry(std::size_t i) const {
    const SummaryRow& gone = rows_[i];
    for (const SummaryRow& other : rows_) {
      if (other.deleted()) continue;
      const records::RecordKey key = other.record.key();
      if (same_entry(key, gone.record.key()) || same_entry(key, gone.filed_key)) return &other;
    }
    return nullptr;
  }

  // Present position (type 20) in slot 1, past positions (type 40) from slot
  // 2; the sixth and later past positions share the last slot. Every row is
  // applied, loaded ones too, so that the positions after a deleted one move
  // up a slot. A deleted row sorts behind every live one, so it clears the
  // slot of its own entry when parts of that entry are still live, and
  // otherwise the slot after the live ones, never a slot a live row filled
  // in this save.
  void position(std::size_t i) {
    const SummaryRow& row = rows_[i];
    const std::uint8_t type = row.record.record_type();
    int occurrence = row.occurrence;
    if (row.deleted()) {
      if (const SummaryRow* live = live_part_of_same_entry(i)) {
        occurrence = live->occurrence;
      } else if (slots_filled_[HeaderRecord::slot_for(type, occurrence)]) {
        return;
      }
    }
    const int k = HeaderRecord::slot_for(type, occurrence);
    if (!row.deleted()) slots_filled_.set(k);
    const bool present = type == records::record_type::present_position;
    PositionSlot slot = header_.position_slot(k);
    const HistoryRecord& record = row.record;
    switch (record.key().part_number()) {
      case dates_part:
        if (row.deleted()) {
          slot.set_training_mark(mark_cleared);
          slot.set_duration(0);
          if (present) header_.set_present_start_date(0);
        } else {
          const std::int16_t from = record.int16_at(from_date_position);
          slot.set_training_mark(mark_stored);
          slot.set_from_date(from);
          if (present) {
            // The present position has no end: its bytes 17-18 hold the job
            // title, never a date. The résumé counts it up to today.
            slot.set_to_date(0);
            slot.set_duration_blank();
            header_.set_present_start_date(from);
          } else {
            const std::int16_t to = record.int16_at(to_date_position);
            slot.set_to_date(to);
            put_duration(
                from, to, [&](std::int16_t months) { slot.set_duration(months); },
                [&] { slot.set_duration_blank(); });
          }
        }
        break;
      case employment_part:
        if (row.deleted()) {
          slot.fill(PositionSlot::part_two_field, ' ');
        } else {
          slot.copy_in(PositionSlot::part_two_field.position, record.slice(employment_bytes));
        }
        break;
      case skills_part:
        if (row.deleted()) {
          slot.fill(PositionSlot::skill_codes_field, 0);
        } else {
          slot.copy_in(PositionSlot::skill_codes_field.position,
                       record.slice(position_skill_codes));
        }
        break;
      case training_part:
        slot.set_training_mark(row.deleted() ? mark_cleared : mark_training_given);
        break;
      default:
        return;
    }
    header_.set_position_slot(k, slot);
  }

  // Type 30: one entry per row in table order; a fifth and later row share
  // the last entry, which a deleted row never clears once a live row filled it.
  void concurrent(const SummaryRow& row) {
    concurrent_rows_ = std::min(concurrent_rows_ + 1, HeaderRecord::duration_table.count);
    const int e = concurrent_rows_;
    if (row.deleted()) {
      if (!concurrent_filled_[e]) header_.set_duration_entry(e, records::DurationEntry{});
      return;
    }
    concurrent_filled_.set(e);
    records::DurationEntry entry;
    put_duration(
        row.record.int16_at(from_date_position), row.record.int16_at(to_date_position),
        [&](std::int16_t months) { entry.set_months(months); },
        [&] {
          entry.fill(Field{records::DurationEntry::months_position, 2}, ' ');
        });
    entry.copy_in(records::DurationEntry::skill_codes_field.position,
                  row.record.slice(concurrent_skill_codes));
    header_.set_duration_entry(e, entry);
  }

  // Type 45: the first three rows only; the table's "to" dates follow it
  // directly, so a fourth entry has no room.
  void additional(const SummaryRow& row) {
    if (additional_rows_ >= HeaderRecord::additional_position_table.count) return;
    const int e = ++additional_rows_;
    records::AdditionalPositionEntry entry;
    if (row.deleted()) {
      entry.fill(records::AdditionalPositionEntry::details_field, ' ');
      header_.set_additional_position(e, entry);
      return;
    }
    entry.set_from_date(row.record.int16_at(from_date_position));
    entry.set_skill_code(row.record.int16_at(additional_skill_position));
    entry.copy_in(records::AdditionalPositionEntry::details_field.position,
                  row.record.slice(additional_details));
    header_.set_additional_position(e, entry);
    header_.set_additional_to_date(e, row.record.int16_at(to_date_position));
  }

  // The skill usage table: a replace takes the record as filed out and puts
  // the new image in; a delete takes the record as filed out.
  void skills(std::size_t i) {
    const SummaryRow& row = rows_[i];
    if (row.action == 'R' || row.deleted()) {
      if (row.filed) remove_skill(*row.filed, i);
      if (row.deleted()) return;
    }
    add_skill(row.record);
  }

  // The entry holding `code`, else the first free one; when neither is
  // found among the first 29, the last entry.
  int usage_entry_for(std::int16_t code) const {
    for (int e = 1; e < HeaderRecord::skill_usage_table.count; ++e) {
      const std::int16_t held = header_.skill_usage(e).code;
      if (held == code || held == 0) return e;
    }
    return HeaderRecord::skill_usage_table.count;
  }

  // A record without a skill (code 0) uses none: it changes nothing, so a
  // free entry never gets a usage bit without a code.
  void add_skill(const HistoryRecord& record) {
    const auto use = records::skill_use_of(record.record_type());
    const std::int16_t code = record.skill_code();
    if (!use || code == 0) return;
    const int e = usage_entry_for(code);
    records::SkillUsage usage = header_.skill_usage(e);
    usage.mask = static_cast<std::uint8_t>(usage.mask | use->usage_bit);
    if (usage.code == 0) usage.code = code;
    header_.set_skill_usage(e, usage);
  }

  // The bit stays while another row of the same type still holds the skill;
  // an entry left without any bit is taken out and the later ones close up.
  void remove_skill(const HistoryRecord& record, std::size_t i) {
    const auto use = records::skill_use_of(record.record_type());
    const std::int16_t code = record.skill_code();
    if (!use || code == 0) return;
    for (std::size_t j = 0; j < rows_.size(); ++j) {
      const HistoryRecord& other = rows_[j].record;
      if (j != i && other.record_type() == record.record_type() && other.skill_code() == code)
        return;
    }
    const int e = usage_entry_for(code);
    records::SkillUsage usage = header_.skill_usage(e);
    if (usage.mask != use->usage_bit) {
      usage.mask = static_cast<std::uint8_t>(usage.mask & ~use->usage_bit);
      header_.set_skill_usage(e, usage);
      return;
    }
    for (int later = e; later < HeaderRecord::skill_usage_table.count; ++later)
      header_.set_skill_usage(later, header_.skill_usage(later + 1));
    header_.set_skill_usage(HeaderRecord::skill_usage_table.count, {});
  }

  HeaderRecord& header_;
  std::span<const SummaryRow> rows_;
  std::bitset<HeaderRecord::position_slots.count + 1> slots_filled_;
  int concurrent_rows_ = 0;
  std::bitset<HeaderRecord::duration_table.count + 1> concurrent_filled_;
  int additional_rows_ = 0;
};

}  // namespace

void summarise(HeaderRecord& header, std::span<const SummaryRow> rows) {
  SummaryPass(header, rows).run();
}

}  // namespace vocato::history
