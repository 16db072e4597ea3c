#pragma once

#include <span>
#include <string>

#include "history/entry_session.h"
#include "records/field_descriptor.h"
#include "records/record_key.h"
#include "records/skill_table.h"

namespace vocato::history {

// A form page as the form engine leaves it.
struct FormPage {
  int section = 0;
  int occurrence = 0;  // the page of the section
  // The page's field list, its key fields carrying their change marks.
  const records::FieldList* fields = nullptr;
  // Field i's value as typed (months, years and days two characters, a
  // skill its name), at values[i - 1]; a key field's value is not read.
  std::span<const std::string> values;
  // The key each key field held when the page was loaded, in the order of
  // the key fields; blank (or missing) for a group that was not filed.
  std::span<const records::RecordKey> loaded_keys;
  // The other page of a position, journalled because the first one was
  // rekeyed: it asks for no companion page in turn.
  bool is_companion = false;
};

// What turning typed values into stored ones needs.
struct StoringRules {
  // The working skill table: a skill is stored as the code of its name.
  const records::SkillTable* skills = nullptr;
  // The clock's year, which decides the century of a two-digit year.
  int clock_year = 2000;
};

struct PageJournalled {
  // A key date or choice of a present or past position changed: the other
  // page of the position must be journalled next under the new key (unless
  // the present position is being ended), and only then is the table
  // sorted and renumbered.
  bool position_rekeyed = false;
};

// Turns the page into records and journals every marked group: each group's
// new key (person code, its type, the sort value of its key date, counted
// over the entries of the session and the groups before it on the page,
// and its part); years and month+year pairs stored as 16-bit dates (a
// typed year read by the clock's century rule), skills as their codes (0
// for a blank or unknown name), other fields as typed, each at its place in
// the record. The table is not sorted: the caller sorts and renumbers once
// the page and its companion page are journalled.
PageJournalled journal_page(EntrySession& session, const FormPage& page, const StoringRules& rules);

// The demographics page: its fields go as typed into the session's header
// and its extension, and a change to them leaves something to save.
// Nothing is journalled.
void store_demographics(EntrySession& session, const FormPage& page);

}  // namespace vocato::history
