#include "history/session_save.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "history/header_summary.h"
#include "history/journal_replay.h"
#include "platform/platform_error.h"
#include "records/history_record.h"
#include "records/index_entry.h"
#include "records/keyed_lookup.h"
#include "records/person_files.h"

namespace vocato::history {

namespace {

using platform::RecordFile;
using records::JournalAction;
using records::JournalRecord;

// The sections whose records carry skills; Save loads them all before it
// recomputes the skill usage.
constexpr int skill_sections[] = {3, 4, 5, 6, 13, 14, 15};
// The two pages of the present position and of the past positions. A
// position's header slot sums up parts of both pages (the dates of part 1,
// the training mark of part 9), so a Save that changes a position loads
// them all: a page saved again keeps what the other page set.
constexpr int position_sections[] = {7, 8, 10, 11};

bool changes_a_position(const records::EntryTable& table) {
  return std::ranges::any_of(table.rows(), [](const records::EntryRow& row) {
    return row.source == records::EntrySource::journal &&
           std::ranges::find(position_sections, row.section) != std::end(position_sections);
  });
}

bool files_a_record(const JournalRecord& change) {
  const auto action = static_cast<JournalAction>(change.action_code());
  return action == JournalAction::insert || action == JournalAction::replace;
}

// The journal's filed images by key: for each key, the numbers of the
// journal records that file an image under it, in journal order. Made at
// the first look-up of a Save, so that rows filed only in the journal do not
// walk the journal back each.
class JournalImages {
 public:
  explicit JournalImages(std::span<const JournalRecord> journal) : journal_(journal) {}

  // The latest image filed under `key` by a journal record before `before`.
  std::optional<records::HistoryRecord> latest_before(const records::RecordKey& key, long before) {
    if (!filed_) {
      filed_.emplace();
      for (std::size_t k = 0; k < journal_.size(); ++k) {
        if (files_a_record(journal_[k]))
          (*filed_)[journal_[k].image().key()].push_back(static_cast<long>(k) + 1);
      }
    }
    const auto found = filed_->find(key);
    if (found == filed_->end()) return std::nullopt;
    const auto after = std::ranges::lower_bound(found->second, before);
    if (after == found->second.begin()) return std::nullopt;
    return journal_[static_cast<std::size_t>(*std::prev(after) - 1)].image();
  }

 private:
  std::span<const JournalRecord> journal_;
  std::optional<std::map<records::RecordKey, std::vector<long>>> filed_;
};

// The record filed under `key` before journal record `before`: the .OMN's,
// else the latest earlier journal image filed under it.
std::optional<records::HistoryRecord> record_filed_under(const records::RecordKey& key, long before,
                                                         const RecordFile& history,
                                                         const RecordFile& index, long n,
                                                         JournalImages& journal) {
  if (const records::IndexHit hit = records::find_key(index, n, key); hit.found()) {
    records::HistoryRecord record;
    record.read_from(history, hit.record);
    return record;
  }
  return journal.latest_before(key, before);
}

std::vector<SummaryRow> summary_rows(const records::EntryTable& table, const RecordFile& history,
                                     const RecordFile& index,
                                     std::span<const JournalRecord> journal) {
  const long n = records::count_records(index, records::LookupFile::person_index);
  JournalImages images(journal);
  std::vector<SummaryRow> rows;
  rows.reserve(table.size());
  for (const records::EntryRow& row : table.rows()) {
    SummaryRow summary;
    summary.section = row.section;
    summary.position = row.position;
    summary.occurrence = row.occurrence;
    if (row.source == records::EntrySource::history) {
      summary.record.read_from(history, row.record);
    } else {
      if (row.record < 1 || row.record > static_cast<long>(journal.size())) continue;
      const JournalRecord& change = journal[static_cast<std::size_t>(row.record - 1)];
      summary.record = change.image();
      summary.action = change.action_code();
      if (summary.action == 'R' || summary.action == 'D') {
        summary.filed_key = change.filed_key();
        summary.filed =
            record_filed_under(summary.filed_key, row.record, history, index, n, images);
      }
    }
    rows.push_back(summary);
  }
  return rows;
}

// Whether the files hold every new contents of the update.
bool holds(PersonFileSet& files, const PersonFilesUpdate& update) {
  return (!update.header || files.header().contents() == *update.header) &&
         (!update.history || files.history().contents() == *update.history) &&
         (!update.index || files.index().contents() == *update.index);
}

std::string person_file(const PersonFileSet& files, records::PersonFile which) {
  return records::person_file_name(files.data_drive(), files.file_name(), which);
}

// Opens the files when they are closed.
std::optional<FileFailure> reopen(PersonFileSet& files) {
  if (files.is_open()) return std::nullopt;
  try {
    files.open();
  } catch (const platform::PlatformError& error) {
    return FileFailure{person_file(files, files.failed_file()), error.number(), error.what()};
  }
  return std::nullopt;
}

// The Save is in place: the journal goes, and as the table points into it
// the session begins again from the header written.
void finish(EntrySession& session, const records::HeaderRecord& written,
            const records::HeaderExtension& written_extension) {
  abort_session(session);
  session = begin_session(written, written_extension);
}

}  // namespace

SectionKeyFields key_fields_from(const records::ScreenDefinitions& forms) {
  return [&forms](int section) { return key_fields_of(forms.field_list(section)); };
}

SavedFiles compute_save(const EntrySession& session, std::span<const JournalRecord> journal,
                        std::vector<std::uint8_t> header_file, std::vector<std::uint8_t> history,
                        std::vector<std::uint8_t> index) {
  RecordFile history_copy = RecordFile::in_memory(records::HistoryRecord::size, std::move(history));
  RecordFile index_copy = RecordFile::in_memory(records::IndexEntry::size, std::move(index));
  RecordFile header_copy =
      RecordFile::in_memory(records::HeaderRecord::size, std::move(header_file));

  SavedFiles saved;
  saved.header = session.header;
  const std::vector<SummaryRow> rows =
      summary_rows(session.table, history_copy, index_copy, journal);
  summarise(saved.header, rows);
  replay_journal(history_copy, index_copy, journal);

  saved.header.set_saved_key_tail();
  // A new person's header has NUL bytes in its field area; a field shows
  // them blank and is saved with spaces.
  const records::Clipped area =
      records::clip(records::HeaderRecord::demographics_field, records::HeaderRecord::size);
  const auto field_area = saved.header.bytes().subspan(area.offset, area.length);
  std::replace(field_area.begin(), field_area.end(), std::uint8_t{0}, std::uint8_t{' '});
  saved.header.write_to(header_copy, 1);
  saved.header_extension = session.header_extension;
  saved.header_extension.write_to_file(header_copy);

  saved.header_file = header_copy.contents();
  saved.history = history_copy.contents();
  saved.index = index_copy.contents();
  return saved;
}

std::optional<FileFailure> save_session(EntrySession& session, PersonFileSet& files,
                                        const SectionKeyFields& key_fields) {
  using records::PersonFile;
  // Files left closed by a failure are opened again, what an interrupted
  // commit left finished or discarded first.
  if (auto failure = reopen(files)) return failure;
  if (session.unfinished_save && holds(files, session.unfinished_save->update)) {
    finish(session, session.unfinished_save->header, session.unfinished_save->header_extension);
    return std::nullopt;
  }

  PersonFile step = PersonFile::index;
  std::vector<std::uint8_t> old_header;
  std::vector<std::uint8_t> old_history;
  std::vector<std::uint8_t> old_index;
  std::vector<JournalRecord> journal;
  try {
    const bool position_summary = changes_a_position(session.table);
    if (session.skill_summary) {
      for (const int section : skill_sections)
        load_section(session, files.index(), section, key_fields(section));
    }
    if (position_summary) {
      for (const int section : position_sections)
        load_section(session, files.index(), section, key_fields(section));
    }
    if (session.skill_summary || position_summary) sort_and_renumber(session.table);
    old_index = files.index().contents();
    step = PersonFile::history;
    old_history = files.history().contents();
    step = PersonFile::header;
    old_header = files.header().contents();
  } catch (const platform::PlatformError& error) {
    return FileFailure{person_file(files, step), error.number(), error.what()};
  }
  try {
    journal = session.journal.records();
  } catch (const platform::PlatformError& error) {
    return FileFailure{std::string(records::journal_file_name), error.number(), error.what()};
  }

  SavedFiles saved = compute_save(session, journal, old_header, old_history, old_index);
  // Only files whose bytes change are written, and an index rebuilt as the
  // files were opened, which differs from the one on the disk.
  PersonFilesUpdate update;
  if (saved.header_file != old_header) update.header = std::move(saved.header_file);
  if (saved.history != old_history) update.history = std::move(saved.history);
  if (saved.index != old_index || files.index_rebuilt()) update.index = std::move(saved.index);

  try {
    files.close();
  } catch (const platform::PlatformError&) {
    // Nothing was written to them: a failed close loses nothing.
  }
  std::optional<FileFailure> failure =
      commit_person_files(files.drives(), files.data_drive(), files.file_name(), update);
  const std::optional<FileFailure> reopened = reopen(files);
  // A commit that failed only when it could no longer go back was finished
  // as the files were opened again: the Save is done.
  if (!reopened && (!failure || holds(files, update))) {
    finish(session, saved.header, saved.header_extension);
    return std::nullopt;
  }
  // Whether the new files are in place is not known yet: the next Save
  // finishes this one when they are, and never applies the journal twice.
  session.unfinished_save =
      EntrySession::UnfinishedSave{std::move(update), saved.header, saved.header_extension};
  return failure ? failure : reopened;
}

void abort_session(EntrySession& session) {
  session.pending_changes = false;
  offers_save_menu(session);
}

}  // namespace vocato::history
