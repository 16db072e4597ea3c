// A Save over damaged person files and a damaged journal: the input's bytes
// become a .OKY (as many entries as its first byte says), a .OMN (as many
// records as its second byte says) and TEMP.DAT (the rest). Every section is
// loaded from the index and every journal record gets a row, as a session
// would leave them. The Save must never write outside the records the files
// and the journal account for, and always leaves a whole header.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "history/entry_rows.h"
#include "history/entry_session.h"
#include "history/session_save.h"
#include "platform/test_support/fuzz_check.h"
#include "records/header_extension.h"
#include "records/header_record.h"
#include "records/index_entry.h"
#include "records/journal_record.h"

namespace {

namespace history = vocato::history;
namespace records = vocato::records;
using vocato::platform::RecordFile;
using vocato::testing::fuzz_require;

// The key fields of the form sections; which types and parts they name is
// all loading needs.
std::vector<history::GroupKind> kinds_of(int section) {
  static const std::uint8_t types[] = {0,  10, 50, 51, 52, 54, 56, 20, 20,
                                       30, 40, 40, 45, 70, 72, 74, 80, 90};
  std::vector<history::GroupKind> kinds;
  for (std::uint8_t part = 1; part <= 9; ++part) kinds.push_back({types[section], part});
  return kinds;
}

std::vector<std::uint8_t> take(const std::uint8_t*& data, std::size_t& size, std::size_t wanted) {
  const std::size_t n = std::min(size, wanted);
  std::vector<std::uint8_t> part(data, data + n);
  data += n;
  size -= n;
  return part;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t index_entries = data[0];
  const std::size_t history_records = data[1];
  data += 2;
  size -= 2;
  const std::vector<std::uint8_t> index =
      take(data, size, index_entries * records::IndexEntry::size);
  const std::vector<std::uint8_t> history =
      take(data, size, history_records * records::HistoryRecord::size);
  std::vector<records::JournalRecord> journal(size / records::JournalRecord::size);
  for (records::JournalRecord& change : journal) {
    std::copy_n(data, records::JournalRecord::size, change.bytes().begin());
    data += records::JournalRecord::size;
  }

  history::EntrySession session;
  const RecordFile index_file = RecordFile::in_memory(records::IndexEntry::size, index);
  records::IndexEntry first;
  first.read_from(index_file, 1);
  session.person_code = first.key().person_code();
  for (int section = 2; section <= 17; ++section)
    history::load_section(session, index_file, section, kinds_of(section));
  for (std::size_t j = 0; j < journal.size() && !session.table.full(); ++j) {
    const records::RecordKey key = journal[j].image().key();
    session.table.append({records::order_key_for(key), 2 + static_cast<int>(j % 16), 0,
                          records::EntrySource::journal, static_cast<long>(j) + 1, 0});
  }
  history::sort_and_renumber(session.table);

  const history::SavedFiles saved = history::compute_save(session, journal, {}, history, index);
  fuzz_require(
      saved.header_file.size() == records::HeaderRecord::size + records::HeaderExtension::size,
      "the .DMO is the header and its extension");
  const std::size_t records_known = std::max(history.size() / records::HistoryRecord::size,
                                             index.size() / records::IndexEntry::size) +
                                    journal.size();
  fuzz_require(saved.history.size() <=
                   std::max(history.size(), records_known * records::HistoryRecord::size),
               "the history grew past its records and the journal's inserts");
  fuzz_require(saved.index.size() <= index.size() + journal.size() * records::IndexEntry::size,
               "the index grew past the journal's inserts");
  fuzz_require(saved.history.size() >= history.size() && saved.index.size() >= index.size(),
               "a save never shortens a file");
  return 0;
}
