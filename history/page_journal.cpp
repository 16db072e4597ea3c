/*
 * Turns the typed fields of a form page into history records. The page is walked one group at a
 * time, a group being a key field and the data fields after it; its values are stored in a record,
 * a sort value is worked out from them, and the keyed record goes to the session's journal. Groups
 * must be taken in page order, because each leaves its sort value in the session as the starting
 * point for the next, on this page or a later one. Demographics bypass all this and go straight
 * into the session's header.
 */
#include "history/page_journal.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/text.h"
#include "history/group_journal.h"
#include "history/sort_values_in_use.h"
#include "records/dates.h"
#include "records/header_extension.h"
#include "records/history_record.h"
#include "records/letter_case.h"
#include "records/record_types.h"
#include "records/sections.h"
#include "records/sort_value.h"

namespace vocato::history {

namespace {

using records::FieldDescriptor;
using records::RecordKey;
using records::SortBytes;

// The pages whose groups, when only changed, keep the sort value of the
// entry they are filed under: the second page of a present or past position
// and the references.
bool keeps_filed_sort_value(int section) {
  return section == 8 || section == 11 || section == 16;
}

// The number two typed digits make; nullopt when the field is blank.
std::optional<int> typed_number(std::string_view text) {
  // Characters other than digits are skipped, so " 5" gives 5. "00" gives 0, which is a typed
  // number and not a blank.
  int value = 0;
  bool any = false;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    any = true;
  }
  return any ? std::optional<int>(value) : std::nullopt;
}

ChangeMark mark_of(const FieldDescriptor& key) {
  switch (key.change_mark()) {
    case 'C':
      return ChangeMark::changed;
    case 'R':
      return ChangeMark::rekeyed;
    default:
      return ChangeMark::none;
  }
}

// Holds references to the session, page and rules, so it must not outlive the call that made it.
// The sort values it collects cover one page only.
class PagePreparation {
 public:
  PagePreparation(EntrySession& session, const FormPage& page, const StoringRules& rules)
      : session_(session), page_(page), rules_(rules) {}

  // Key fields 1 and 5 in a list of eight fields make the groups 1 to 4 and 5 to 8. Loaded keys
  // are matched by the count of key fields passed, not by field number; fields before the first
  // key field belong to no group.
  PageJournalled run() {
    const records::FieldList& fields = *page_.fields;
    std::size_t group = 0;
    for (int k = 1; k <= fields.size(); ++k) {
      if (!fields.field(k).is_key()) continue;
      int last = k;
      while (last < fields.size() && !fields.field(last + 1).is_key()) ++last;
      journal(k, last, group < page_.loaded_keys.size() ? page_.loaded_keys[group] : RecordKey());
      ++group;
      // The loop's own step then lands on the next key field.
      k = last;
    }
    return result_;
  }

 private:
  // Field numbers start at 1. A number outside the page reads as an empty value, so callers may
  // look ahead without checking the range.
  std::string_view value(int number) const {
    return number >= 1 && static_cast<std::size_t>(number) <= page_.values.size()
               ? std::string_view(page_.values[static_cast<std::size_t>(number - 1)])
               : std::string_view();
  }

  // The sort values given to groups of `type` before this one on the page.
  std::vector<SortBytes> earlier_on_page(std::uint8_t type) const {
    std::vector<SortBytes> values;
    for (const auto& [t, sort] : page_sort_values_)
      if (t == type) values.push_back(sort);
    return values;
  }

  // The name is trimmed and put in upper case before the lookup, so "welding" finds WELDING.
  std::int16_t skill_code(std::string_view name) const {
    std::string upper = trimmed_right(name);
    if (upper.empty() || rules_.skills == nullptr) return 0;
    to_upper(upper);
    return rules_.skills->find_by_name(upper);
  }

  // The group of the key field `key_number`, with its data fields up to
  // `last`: its record, its key, and its journal record when it is marked.
  void journal(int key_number, int last, const RecordKey& old_key) {
    const records::FieldList& fields = *page_.fields;
    const FieldDescriptor& key = fields.field(key_number);
    const auto type = static_cast<std::uint8_t>(key.record_type());
    const auto part = static_cast<std::uint8_t>(key.part_number());
    records::HistoryRecord image;
    records::SortValueInput input;
    input.record_type = type;
    input.part_number = part;
    // The sort value of the group before, possibly from the previous page. This is how the second
    // page of a position comes to share the sort value of its first page.
    input.last = session_.sort_bytes;
    for (int f = key_number + 1; f <= last; ++f) {
      const FieldDescriptor& field = fields.field(f);
      const int at = field.start_position();
      const char kind = field.type();
      if (records::is_month_type(kind)) {
        // The year is the next field's, which stores nothing itself.
        const auto month = typed_number(value(f));
        const auto year = f < last ? typed_number(value(f + 1)) : std::nullopt;
        // Month 06 with year 99 is stored as 9906. A blank month counts as 0, but without a year
        // the whole date is 0, whatever month was typed.
        const std::int16_t date =
            year ? records::typed_date(*year, month.value_or(0), rules_.clock_year) : 0;
        if (at > 0) image.set_int16_at(at, date);
        if (kind == records::field_type::key_month) {
          input.key_date = records::KeyDate::month_year;
          input.date = date;
        }
        // Steps over the year field, which has been used up with its month.
        ++f;
      } else if (records::is_year_type(kind)) {
        const auto year = typed_number(value(f));
        const std::int16_t date = year ? records::typed_year(*year, rules_.clock_year) : 0;
        if (at > 0) image.set_int16_at(at, date);
        if (kind == records::field_type::key_year) {
          input.key_date = records::KeyDate::year;
          input.date = date;
          // The level that ranks a school is the field four places on.
          input.ranked_field_value = typed_number(value(f + 4)).value_or(0);
        }
      } else if (kind == records::field_type::skill) {
        if (at > 0) image.set_int16_at(at, skill_code(value(f)));
      } else if (at > 0) {
        image.set_text(records::Field{at, field.width()}, value(f));
      }
    }
    // The counter separates entries of one type and year: two new groups typed 95 on one page get
    // 0 and 1. It has to wait until the fields are read, since it depends on the key date.
    if (records::uses_year_counter(type) && input.key_date == records::KeyDate::year) {
      input.year_counter = records::next_year_counter(
          sort_values_in_use(session_.table, type, old_key, earlier_on_page(type)), input.date);
    }
    // These records have no date to sort by, so the counter alone orders them: with 0 and 1 in
    // use, the next gets 2.
    if (type == records::record_type::creation_ordered) {
      input.creation_counter = records::next_creation_counter(
          sort_values_in_use(session_.table, type, old_key, earlier_on_page(type)));
    }
    const ChangeMark mark = mark_of(key);
    SortBytes sort = records::sort_value_for(input);
    // Only a group still in the session's table under its loaded key keeps that key's sort value.
    // A rekeyed group, or one that was never filed, takes the value just worked out.
    if (keeps_filed_sort_value(page_.section) && mark == ChangeMark::changed && filed(old_key))
      sort = old_key.sort_bytes();
    // Set after the choice above, so that the next group continues from the sort value really
    // used. Unmarked groups pass through here too, and their values count for later groups on the
    // page.
    session_.sort_bytes = sort;
    page_sort_values_.emplace_back(type, sort);
    image.set_key(RecordKey(session_.person_code, type, sort, part));

    journal_group(session_, {page_.section, page_.occurrence, old_key, image, mark});
    // The companion page's groups can be marked as rekeyed as well; without the companion check,
    // each page would ask for the other in turn.
    if (mark == ChangeMark::rekeyed && !page_.is_companion &&
        (type == records::record_type::present_position ||
         type == records::record_type::past_position))
      result_.position_rekeyed = true;
  }

  // Compares whole keys, so the same date under another part number does not match. A blank key
  // means the group was not filed.
  bool filed(const RecordKey& key) const {
    if (key.is_blank()) return false;
    for (const records::EntryRow& row : session_.table.rows())
      if (row.key() == key) return true;
    return false;
  }

  EntrySession& session_;
  const FormPage& page_;
  const StoringRules& rules_;
  std::vector<std::pair<std::uint8_t, SortBytes>> page_sort_values_;
  PageJournalled result_;
};

}  // namespace

PageJournalled journal_page(EntrySession& session, const FormPage& page,
                            const StoringRules& rules) {
  if (page.fields == nullptr) return {};
  return PagePreparation(session, page, rules).run();
}

void store_demographics(EntrySession& session, const FormPage& page) {
  if (page.fields == nullptr) return;
  const records::FieldList& fields = *page.fields;
  for (int f = 1; f <= fields.size(); ++f) {
    const FieldDescriptor& field = fields.field(f);
    if (field.is_key()) {
      // Only the marks on key fields decide whether there is something to save; the texts below
      // are copied whether marked or not.
      if (mark_of(field) != ChangeMark::none) session.pending_changes = true;
      continue;
    }
    // Position 0 means the field has no place in the record, and a field without a value leaves
    // the header as it was.
    if (field.start_position() == 0 || static_cast<std::size_t>(f) > page.values.size()) continue;
    records::set_demographics_text(session.header, session.header_extension,
                                   records::Field{field.start_position(), field.width()},
                                   page.values[static_cast<std::size_t>(f - 1)]);
  }
}

}  // namespace vocato::history
