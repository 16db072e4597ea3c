#pragma once

#include <vector>

#include "records/test_support/person_file_builder.h"

namespace vocato::records::test {

// Sets the bytes `first` to `last` (1-based) of a record to `text`, padded.
void put_text(HistoryRecord& record, int first, int last, std::string_view text);
// Sets the 16-bit date or year at record position `at` (YYMM from 1900).
void put_date(HistoryRecord& record, int at, std::int16_t yymm);

// Lee B. Example: a whole history in the bytes the data-entry forms store
// (present and past positions on both sides of 2000, concurrent and
// additional positions, schools, training, awards, a license, a
// publication, a presentation, a civic activity, a reference and an
// objective) with the header summaries the save computes for it.
PersonFileBuilder sample_person();
// The skills the sample person uses, as codes and names of the base set.
std::vector<NamedSkill> sample_skills();

// The largest history the forms allow: 207 entries of every kind, every
// text field filled, for the benchmarks.
PersonFileBuilder largest_history();

}  // namespace vocato::records::test
