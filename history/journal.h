#pragma once

#include <vector>

#include "platform/drives.h"
#include "platform/record_file.h"
#include "records/journal_record.h"

namespace vocato::history {

// The change journal TEMP.DAT of one entry session, on the current drive:
// every change the user leaves a page with, in the order written, until
// Save applies it or Abort drops it. Failures throw platform::PlatformError.
class Journal {
 public:
  Journal() = default;  // closed

  // Opens TEMP.DAT empty. A journal left behind by an interrupted run is
  // never replayed: its records belong to a session that was never saved.
  static Journal start(platform::Drives& drives);
  // A journal kept in memory only, for a session written out whole by one
  // commit (an import): nothing reaches the drive before that commit.
  static Journal in_memory();

  bool is_open() const { return file_.is_open(); }
  // Writes `record` after the last one; its record number (from 1).
  long append(const records::JournalRecord& record);
  // Record `number` (1..size()); past the end it reads as NUL bytes.
  records::JournalRecord read(long number) const;
  // The number of whole records written.
  long size() const;
  // Every record, in the order written.
  std::vector<records::JournalRecord> records() const;
  // Closes and deletes TEMP.DAT, after Save, Abort, or a session without
  // changes. A journal that is not open is left alone.
  void discard();

 private:
  Journal(platform::Drives* drives, platform::RecordFile file)
      : drives_(drives), file_(std::move(file)) {}

  platform::Drives* drives_ = nullptr;  // none for a journal in memory
  platform::RecordFile file_;
};

}  // namespace vocato::history
