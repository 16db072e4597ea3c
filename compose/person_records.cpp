/*
 * Reads a person's history by walking the index for one record type and fetching each record it
 * points to, then offers a separate sort by date. The index is loaded in the constructor, while
 * the history file stays open for later reads. Both kinds of reading run as steps of the error
 * guard.
 */
#include "compose/person_records.h"

#include <span>
#include <utility>

#include "records/dates.h"
#include "records/history_fields.h"
#include "records/keyed_lookup.h"
#include "records/sections.h"
#include "records/shell_sort.h"

namespace vocato::compose {

PersonRecords::PersonRecords(ErrorGuard& guard, platform::RecordFile index,
                             platform::RecordFile history)
    : guard_(guard), history_(std::move(history)) {
  // index_ then stays as default-constructed, with nothing loaded into it.
  if (!index.is_open()) return;
  guard_.step([&] {
    index_ = records::PersonIndex(index,
                                  records::count_records(index, records::LookupFile::person_index));
  });
}

std::vector<records::HistoryRecord> PersonRecords::records_of(const records::PersonCode& person,
                                                              std::uint8_t type) const {
  std::vector<records::HistoryRecord> found;
  if (!history_.is_open()) return found;
  guard_.step([&] {
    // Starts from nothing, so a step that is run again cannot list a record twice.
    found.clear();
    const long history_records = history_.record_count();
    records::HistoryRecord record;
    for (records::IndexHit hit = index_.find_first(person, type); hit.found();
         hit = index_.find_next(person, type, hit.position)) {
      // Record numbers count from 1, so with ten records number 10 is read and 11 is passed over;
      // the walk goes on with the next hit.
      if (hit.record > history_records) continue;
      record.read_from(history_, hit.record);
      found.push_back(record);
    }
  });
  return found;
}

void order_by_date(std::vector<records::HistoryRecord>& entries, std::uint8_t type) {
  const bool by_level = type == records::record_type_of(records::section::post_high_school);
  const auto key = [&](const records::HistoryRecord& record) {
    const int date = record.int16_at(by_level ? records::fields::post_high_school::completed_year
                                              : records::fields::dated_entry::year);
    const int level = by_level ? record.byte_at(records::fields::post_high_school::level) : 0;
    // Subtracting from 19999 makes an ascending sort put the newest first: 10500 gives 9499, 8900
    // gives 11099, and a blank date of 0 gives 19999 and comes last. The level is compared before
    // the date and is 0 for the other types, where it decides nothing.
    return std::pair{level, records::inversion_base - date};
  };
  records::shell_sort(std::span<records::HistoryRecord>(entries),
                      [&](const records::HistoryRecord& a, const records::HistoryRecord& b) {
                        return key(a) < key(b);
                      });
}

}  // namespace vocato::compose
