/*
 * Checks sort_values_in_use through the counters computed from its result. One table is filled
 * with loaded, journalled and deleted rows, and the next free year or creation counter shows which
 * of them were counted. The table grows during the test, so the type 90 rows join those of types
 * 52 and 54.
 */
#include "history/sort_values_in_use.h"

#include <gtest/gtest.h>

#include "records/dates.h"
#include "records/sort_value.h"

namespace vocato::history {
namespace {

using records::EntrySource;
using records::RecordKey;
using records::SortBytes;

const records::PersonCode lee = records::person_code_from("LEEBEXAMPL");

TEST(SortValuesInUse, CountersCountEveryEntryOfTheTypeButTheGroupsOwn) {
  const std::int16_t year = records::stored_year(1995);
  const auto key = [](std::uint8_t type, SortBytes sort) { return RecordKey(lee, type, sort, 1); };
  const RecordKey own = key(52, records::year_sort_value(year, 0));
  records::EntryTable table;
  const auto add = [&](const RecordKey& k, EntrySource source, bool deleted = false) {
    // A deleted row is ordered under 99 while its record key keeps its own type.
    table.append({records::order_key_for(deleted ? 99 : k.record_type(), k), 4, 1, source, 1, 1});
  };
  add(own, EntrySource::history);
  add(key(52, records::year_sort_value(year, 1)), EntrySource::history);
  add(key(52, records::year_sort_value(year, 2)), EntrySource::journal);        // entered earlier
  add(key(52, records::year_sort_value(year, 3)), EntrySource::journal, true);  // still filed
  add(key(54, records::year_sort_value(year, 7)), EntrySource::history);        // another type
  add(key(52, records::year_sort_value(records::stored_year(2005), 8)), EntrySource::history);
  const SortBytes page[] = {records::year_sort_value(year, 4)};

  // The table holds counters 1, 2 and 3 for 1995 and the page adds 4, so 5 is next. The 7 of type
  // 54 and the 8 of 2005 play no part.
  EXPECT_EQ(records::next_year_counter(sort_values_in_use(table, 52, own, page), year), 5);
  // Without the page's group the highest counter is the deleted row's 3, so 4 is next.
  EXPECT_EQ(records::next_year_counter(sort_values_in_use(table, 52, own, {}), year), 4);
  // No row has type 56, so counting starts at 0.
  EXPECT_EQ(records::next_year_counter(sort_values_in_use(table, 56, RecordKey(), {}), year), 0);

  // Type 90: creation order over the notes already there and on the page.
  add(key(90, records::creation_sort_value(0)), EntrySource::history);
  add(key(90, records::creation_sort_value(1)), EntrySource::journal);
  const SortBytes note_page[] = {records::creation_sort_value(2)};
  // Counters 0 and 1 from the table and 2 from the page make 3 the next one.
  EXPECT_EQ(records::next_creation_counter(sort_values_in_use(table, 90, RecordKey(), note_page)),
            3);
}

}  // namespace
}  // namespace vocato::history
