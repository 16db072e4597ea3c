/*
 * Starts an entry session and runs its steps: opening the journal, loading sections, and deciding
 * on leaving whether a save is offered. The session object carries the state between calls.
 * begin_session comes first, since the person code it takes from the header selects the index
 * entries load_section reads. open_journal and load_section do nothing when their work is already
 * done.
 */
#include "history/entry_session.h"

#include "platform/platform_error.h"
#include "records/keyed_lookup.h"

namespace vocato::history {

EntrySession begin_session(const platform::RecordFile& header_file) {
  records::HeaderRecord header;
  header.read_from(header_file, 1);
  return begin_session(header, records::HeaderExtension::read_from_file(header_file));
}

EntrySession begin_session(const records::HeaderRecord& header,
                           const records::HeaderExtension& extension) {
  EntrySession session;
  session.header = header;
  session.header_extension = extension;
  session.header.set_saved_key_tail();
  session.person_code = session.header.person_code();
  return session;
}

void open_journal(EntrySession& session, platform::Drives& drives) {
  if (!session.journal.is_open()) session.journal = Journal::start(drives);
}

bool load_section(EntrySession& session, const platform::RecordFile& person_index, int section,
                  std::span<const GroupKind> key_fields) {
  // Section numbers beyond the bitset skip the flag, since test and set would throw out_of_range.
  // A negative number turns into a huge unsigned one and is skipped as well.
  const auto flag = static_cast<std::size_t>(section);
  if (flag < session.loaded_sections.size() && session.loaded_sections.test(flag)) return true;
  // Loaded into a copy: a read that fails half-way leaves the table as it was.
  records::EntryTable table = session.table;
  const long n = records::count_records(person_index, records::LookupFile::person_index);
  const bool complete =
      load_section_rows(table, person_index, n, session.person_code, section, key_fields);
  session.table = std::move(table);
  // Set only after the load, so that one that threw can be tried again.
  if (flag < session.loaded_sections.size()) session.loaded_sections.set(flag);
  return complete;
}

bool offers_save_menu(EntrySession& session) {
  if (session.journal.is_open() && session.pending_changes) return true;
  try {
    session.journal.discard();
  } catch (const platform::PlatformError&) {
    // A journal that cannot be deleted is never replayed: the next session
    // starts it empty.
  }
  return false;
}

}  // namespace vocato::history
