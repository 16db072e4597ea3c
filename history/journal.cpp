/*
 * Keeps one record file of fixed-length records, made either on a drive or in memory; appending,
 * reading and listing work the same on both. After a discard the file is closed, and the count and
 * the listing then come out empty.
 */
#include "history/journal.h"

#include "records/person_files.h"

namespace vocato::history {

Journal Journal::start(platform::Drives& drives) {
  return Journal(&drives, drives.open(records::journal_file_name, records::journal_record_length,
                                      platform::OpenMode::output));
}

Journal Journal::in_memory() {
  return Journal(nullptr, platform::RecordFile::in_memory(records::journal_record_length));
}

long Journal::append(const records::JournalRecord& record) {
  // Numbers start at 1, so with two records written the next becomes number 3.
  const long number = size() + 1;
  record.write_to(file_, number);
  return number;
}

records::JournalRecord Journal::read(long number) const {
  records::JournalRecord record;
  record.read_from(file_, number);
  return record;
}

long Journal::size() const {
  return file_.is_open() ? file_.record_count() : 0;
}

std::vector<records::JournalRecord> Journal::records() const {
  std::vector<records::JournalRecord> all;
  const std::vector<std::uint8_t> bytes =
      file_.is_open() ? file_.contents() : std::vector<std::uint8_t>{};
  // Integer division drops a partial record at the end of the file.
  const std::size_t count = bytes.size() / records::JournalRecord::size;
  all.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    records::JournalRecord record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * records::JournalRecord::size),
                records::JournalRecord::size, record.bytes().begin());
    all.push_back(record);
  }
  return all;
}

void Journal::discard() {
  if (!file_.is_open()) return;
  // Never replayed, so never synced.
  file_.close_unsynced();
  // The file is closed before it is deleted; a journal in memory has no drive and nothing to
  // delete.
  if (drives_ != nullptr) drives_->remove(records::journal_file_name);
}

}  // namespace vocato::history
