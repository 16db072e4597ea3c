#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "history/page_state.h"
#include "records/entry_table.h"
#include "records/header_extension.h"
#include "records/header_record.h"
#include "records/history_record.h"
#include "records/skill_table.h"

namespace vocato::history {

// What a stored skill shows when the working skill table does not hold its code.
inline constexpr std::string_view invalid_skill_text = "** INVALID  SKILL **";

// The record an entry-table row points to, from the .OMN or the journal;
// nullopt when it cannot be read.
using RowRecord = std::function<std::optional<records::HistoryRecord>(const records::EntryRow&)>;

// The screen form of a stored skill code: 20 blanks for 0, the name the
// working table gives it, else the invalid-skill text.
std::string skill_text(std::int16_t code, const records::SkillTable& skills);

// Fills the fields of the group that key field `key_number` opens from its
// stored record: years and month+year pairs as two digits each (a stored 0
// blank), skills by name, everything else as the characters stored. A field
// stored nowhere stays blank, unless it is the year of a month before it.
void decode_group(PageState& page, int key_number, const records::HistoryRecord& record,
                  const records::SkillTable& skills);

// The demographics page: every field is the text at its place in the
// header or its extension; NUL bytes (a new person's header has them) show
// as blanks.
void load_header_values(PageState& page, const records::HeaderRecord& header,
                        const records::HeaderExtension& extension);

// Fills the page's groups from the table's rows of the page's section and
// occurrence: each key field takes the first row not yet taken whose record
// type and part are its own (rows of deleted entries are passed over),
// remembers that row's key and shows its record. Groups without a row stay
// blank with a blank loaded key.
void load_group_values(PageState& page, const records::EntryTable& table,
                       const RowRecord& record_of, const records::SkillTable& skills);

}  // namespace vocato::history
