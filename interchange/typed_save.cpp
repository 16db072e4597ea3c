#include "interchange/typed_save.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/text.h"
#include "history/entry_rows.h"
#include "history/entry_session.h"
#include "history/group_journal.h"
#include "history/page_journal.h"
#include "history/page_order.h"
#include "history/page_state.h"
#include "history/session_save.h"
#include "records/catalog_slot.h"
#include "records/field_descriptor.h"
#include "records/header_record.h"
#include "records/index_entry.h"
#include "records/letter_case.h"
#include "records/person_code.h"

namespace vocato::interchange {

namespace {

using history::ChangeMark;
using history::PageState;

class FormsTypist {
 public:
  FormsTypist(const TypedHistory& history, const records::ScreenDefinitions& forms,
              const FormLayouts& layouts, records::PersonSkills& skills, int clock_year,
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
    session_ = history::begin_session(created);
    session_.journal = history::Journal::in_memory();

    const history::RunBounds all_sections{section::demographics, section::objective, false};
    const history::PageCounts counts = [this](int s) { return layouts_(s).pages(); };
    for (std::optional<history::PagePosition> at = history::PagePosition{section::demographics, 1};
         at; at = history::page_after(*at, all_sections, counts)) {
      load_section(at->section);
      journal(typed_page(*at));
    }
    for (const TypedValue& name : history_.more_skills) known_skill(name);

    history::SavedFiles saved =
        history::compute_save(session_, session_.journal.records(),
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
        records::HeaderRecord::for_new_person(records::person_code(typed), typed);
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
  history::PageState typed_page(history::PagePosition at) {
    const SectionLayout& layout = layouts_(at.section);
    history::PageState page(at.section, at.page, forms_.field_list(at.section));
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
        page.mark_change(offset + n);
      }
    }
    return page;
  }

  // Data entry loads a section's stored entries the first time it shows a
  // page of it; a new person has none, but the table is sorted again.
  void load_section(int section_number) {
    if (section_number == section::demographics) return;
    history::load_section(session_, no_index_, section_number,
                          history::key_fields_of(forms_.field_list(section_number)));
  }

  // The page left, as data entry journals it.
  void journal(const history::PageState& page) {
    if (page.section() == section::demographics) {
      history::store_demographics(session_, page.journal_view());
    } else {
      const history::StoringRules rules{&skills_.table(), clock_year_};
      const history::PageJournalled done =
          history::journal_page(session_, page.journal_view(), rules);
      if (const int other = records::companion_of(page.section());
          done.position_rekeyed && other != 0) {
        // A new person's other page of the position comes after this one
        // in the run, so nothing is filed on it yet: it is journalled empty.
        load_section(other);
        const history::PageState companion(other, page.occurrence(), forms_.field_list(other));
        history::journal_page(session_, companion.journal_view(true), rules);
      }
    }
    history::sort_and_renumber(session_.table);
  }

  const TypedHistory& history_;
  const records::ScreenDefinitions& forms_;
  const FormLayouts& layouts_;
  records::PersonSkills& skills_;
  int clock_year_;
  ImportReport& report_;
  history::EntrySession session_;
  // The new person's index, empty.
  const platform::RecordFile no_index_ = platform::RecordFile::in_memory(records::IndexEntry::size);
};

}  // namespace

records::SavedPerson save_typed_history(const TypedHistory& history,
                                        const records::ScreenDefinitions& forms,
                                        const FormLayouts& layouts, records::PersonSkills& skills,
                                        int clock_year, ImportReport& report) {
  return FormsTypist(history, forms, layouts, skills, clock_year, report).save();
}

}  // namespace vocato::interchange
