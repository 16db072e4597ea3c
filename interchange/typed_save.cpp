#include "interchange/typed_save.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/text.h"
#include "entry/entry_rows.h"
#include "entry/entry_session.h"
#include "entry/group_journal.h"
#include "entry/page_journal.h"
#include "entry/session_save.h"
#include "pick/person_code.h"
#include "records/catalog_slot.h"
#include "records/field_descriptor.h"
#include "records/header_record.h"
#include "records/index_entry.h"

namespace vocato::interchange {

namespace {

using entry::ChangeMark;

// A form page being typed into: its field list (the key fields carry the
// change marks), the values, and the keys its groups were loaded with (none,
// for a new person).
class TypedPage {
 public:
  TypedPage(int section_number, int page, records::FieldList fields)
      : section_(section_number), page_(page), fields_(std::move(fields)) {
    values_.resize(static_cast<std::size_t>(fields_.size()));
    for (const records::FieldDescriptor& field : fields_.fields()) {
      if (field.is_key()) loaded_keys_.emplace_back();
    }
  }
  int section() const { return section_; }
  int occurrence() const { return page_; }
  const records::FieldDescriptor& field(int number) const { return fields_.field(number); }
  // Field `number` typed, cut to its width as the field takes it.
  void set_value(int number, const std::string& text) {
    const auto width = static_cast<std::size_t>(std::max(field(number).width(), 0));
    values_.at(static_cast<std::size_t>(number - 1)) = padded(text.substr(0, width), width);
  }
  // The key field of field `number`: the last one at or before it.
  int governing_key(int number) const {
    while (number > 0 && !field(number).is_key()) --number;
    return number;
  }
  ChangeMark mark(int key) const { return static_cast<ChangeMark>(field(key).change_mark()); }
  void set_mark(int key, ChangeMark mark) {
    fields_.field(key).set_change_mark(static_cast<char>(mark));
  }
  entry::FormPage journal_view(bool is_companion = false) const {
    return {section_, page_, &fields_, values_, loaded_keys_, is_companion};
  }

 private:
  int section_;
  int page_;
  records::FieldList fields_;
  std::vector<std::string> values_;
  std::vector<records::RecordKey> loaded_keys_;
};

// The pages of an all-sections run, in its order: each section's pages,
// a position's second page after its first (7 then 8, past position k of
// 10 then page k of 11).
struct RunPage {
  int section;
  int page;
};
std::vector<RunPage> all_sections_pages(const FormLayouts& layouts) {
  std::vector<RunPage> pages;
  for (int s = section::demographics; s <= section::objective; ++s) {
    if (s == section::present_position_skills || s == section::past_position_skills) continue;
    for (int page = 1; page <= layouts(s).pages(); ++page) {
      pages.push_back({s, page});
      if (s == section::present_position) pages.push_back({section::present_position_skills, page});
      if (s == section::past_position) pages.push_back({section::past_position_skills, page});
    }
  }
  return pages;
}

// The other page of a position, journalled after a page whose key changed.
int companion_of(int section_number) {
  switch (section_number) {
    case section::present_position:
      return section::present_position_skills;
    case section::past_position:
      return section::past_position_skills;
    default:
      return 0;
  }
}

// Whether typing into field `number` changes its group's key: a key date
// (the year of a key month too) or a choice the key is made from.
bool feeds_key(const TypedPage& page, int number) {
  if (records::feeds_key(page.field(number).type())) return true;
  return number > 1 && page.field(number - 1).type() == records::field_type::key_month;
}

class FormsTypist {
 public:
  FormsTypist(const TypedHistory& history, const records::ScreenDefinitions& forms,
              const FormLayouts& layouts, PersonSkills& skills, int clock_year,
              ImportReport& report)
      : history_(history),
        forms_(forms),
        layouts_(layouts),
        skills_(skills),
        clock_year_(clock_year),
        report_(report) {}

  records::SavedPerson save() {
    for (const TypedValue& name : history_.user_catalog) known_skill(name);
    const records::HeaderRecord created = new_person_header();
    session_ = entry::begin_session(created);
    session_.journal = entry::Journal::in_memory();

    for (const RunPage& at : all_sections_pages(layouts_)) {
      load_section(at.section);
      journal(typed_page(at));
    }
    for (const TypedValue& name : history_.more_skills) known_skill(name);

    entry::SavedFiles saved =
        entry::compute_save(session_, session_.journal.records(),
                            {created.bytes().begin(), created.bytes().end()}, {}, {});
    records::SavedPerson person{std::move(saved.header_file), std::move(saved.history),
                                std::move(saved.index)};
    const auto names = skills_.user_catalog();
    for (int k = 1; k <= records::user_catalog_size; ++k) {
      const std::string& name = names[static_cast<std::size_t>(k - 1)];
      if (!trimmed_right(name).empty())
        person.catalog[static_cast<std::size_t>(k - 1)] =
            records::CatalogSlot(records::user_skill_code(k), name);
    }
    return person;
  }

 private:
  // The header the new-name dialogue writes for the name typed, with the
  // catalogs the catalog choice records.
  records::HeaderRecord new_person_header() const {
    const auto width = static_cast<std::size_t>(records::HeaderRecord::name_field.width);
    const std::string typed = padded(history_.name.text, width);
    records::HeaderRecord header =
        records::HeaderRecord::for_new_person(pick::person_code(typed), typed);
    for (int g = 1; g <= records::HeaderRecord::catalog_codes.count; ++g) {
      const auto chosen = static_cast<std::size_t>(g - 1);
      header.set_catalog_code(
          g, chosen < skills_.catalogs().size() ? skills_.catalogs()[chosen] : "  ");
    }
    return header;
  }

  // Whether a skill can be typed: the working table holds it, or it goes
  // into the user catalog now, as data entry offers when the catalog has
  // room. Reported when it cannot.
  bool known_skill(const TypedValue& skill) {
    std::string name = trimmed_right(skill.text);
    if (name.empty()) return false;
    to_upper(name);
    if (skills_.table().find_by_name(name) != 0) return true;
    const std::optional<int> slot = skills_.free_user_slot();
    if (!slot) {
      report_.add(skill.pointer,
                  "left out: the skill is in no catalog and the user catalog holds " +
                      std::to_string(records::user_catalog_size) + " skills already");
      return false;
    }
    skills_.add_user_skill(*slot, name);
    return true;
  }

  // The page filled with the entries typed into it, each group that holds
  // a value marked as the form marks a typed group.
  TypedPage typed_page(RunPage at) {
    const SectionLayout& layout = layouts_(at.section);
    TypedPage page(at.section, at.page, forms_.field_list(at.section));
    const auto found = history_.sections.find(at.section);
    if (found == history_.sections.end()) return page;
    const std::vector<TypedEntry>& entries = found->second;
    for (int slot = 0; slot < layout.entries_per_page(); ++slot) {
      const int entry_number = (at.page - 1) * layout.entries_per_page() + slot;
      const auto index = static_cast<std::size_t>(entry_number);
      if (index >= entries.size()) break;
      const int offset = slot * layout.fields_per_entry();
      const TypedEntry& entry = entries[index];
      for (int n = 1; n <= layout.fields_per_entry(); ++n) {
        if (!entry.has(n) || page.field(offset + n).is_key()) continue;
        if (page.field(offset + n).type() == records::field_type::skill &&
            !known_skill(entry.fields[static_cast<std::size_t>(n)]))
          continue;
        page.set_value(offset + n, entry.text(n));
        mark(page, offset + n);
      }
    }
    return page;
  }

  static void mark(TypedPage& page, int number) {
    const int key = page.governing_key(number);
    if (key == 0) return;
    if (feeds_key(page, number)) {
      page.set_mark(key, ChangeMark::rekeyed);
    } else if (page.mark(key) != ChangeMark::rekeyed) {
      page.set_mark(key, ChangeMark::changed);
    }
  }

  // Data entry loads a section's stored entries the first time it shows a
  // page of it; a new person has none, but the table is sorted again.
  void load_section(int section_number) {
    if (section_number == section::demographics) return;
    entry::load_section(session_, no_index_, section_number,
                        entry::key_fields_of(forms_.field_list(section_number)));
  }

  // The page left, as data entry journals it.
  void journal(const TypedPage& page) {
    if (page.section() == section::demographics) {
      entry::store_demographics(session_, page.journal_view());
    } else {
      const entry::StoringRules rules{&skills_.table(), clock_year_};
      const entry::PageJournalled done = entry::journal_page(session_, page.journal_view(), rules);
      if (const int other = companion_of(page.section()); done.position_rekeyed && other != 0) {
        // A new person's other page of the position comes after this one
        // in the run, so nothing is filed on it yet: it is journalled empty.
        load_section(other);
        const TypedPage companion(other, page.occurrence(), forms_.field_list(other));
        entry::journal_page(session_, companion.journal_view(true), rules);
      }
    }
    entry::sort_and_renumber(session_.table);
  }

  const TypedHistory& history_;
  const records::ScreenDefinitions& forms_;
  const FormLayouts& layouts_;
  PersonSkills& skills_;
  int clock_year_;
  ImportReport& report_;
  entry::EntrySession session_;
  // The new person's index, empty.
  const platform::RecordFile no_index_ = platform::RecordFile::in_memory(records::IndexEntry::size);
};

}  // namespace

records::SavedPerson save_typed_history(const TypedHistory& history,
                                        const records::ScreenDefinitions& forms,
                                        const FormLayouts& layouts, PersonSkills& skills,
                                        int clock_year, ImportReport& report) {
  return FormsTypist(history, forms, layouts, skills, clock_year, report).save();
}

}  // namespace vocato::interchange
