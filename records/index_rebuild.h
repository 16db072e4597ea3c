#pragma once

#include <string>
#include <string_view>

#include "platform/drives.h"
#include "platform/record_file.h"

namespace vocato::records {

// Whether `person_index` is the index of `history` as every Save leaves it:
// a whole number of entries, one for each history record that carries a key
// (none past the record numbers an index can hold), each with its record's
// key (bytes 1-14) and a record number used once, sorted by key, and only
// blank entries after the end marker.
bool index_matches_history(const platform::RecordFile& person_index,
                           const platform::RecordFile& history);

// The index of `history` made from the keys its records carry, sorted as a
// Save sorts it, in memory. A record whose key is blank cannot be indexed
// (a blank key ends an index) and is left out.
platform::RecordFile index_rebuilt_from(const platform::RecordFile& history);

// What every program that opens a person does with the index before it
// reads it: an index that does not match the history (missing, cut short,
// written over, out of order) is replaced by the one rebuilt from the
// history, in memory, so that the person's records are all found and a
// Save puts new records only into free places; the Save writes the rebuilt
// index. A closed index (missing, or no file in its place) is rebuilt too.
// True when the index was rebuilt; a closed history leaves it as it is.
bool mend_person_index(platform::RecordFile& person_index, const platform::RecordFile& history);

// Opens the person's .OKY. When there is no file of ours in its place (a
// directory, or no file when opened for input) the index is left closed
// instead of failing: it counts as missing, and mend_person_index rebuilds
// it. Other failures throw PlatformError.
platform::RecordFile open_person_index(platform::Drives& drives, char data_drive,
                                       std::string_view file_name, platform::OpenMode mode);

// "A:LEE.OKY was damaged and has been rebuilt from A:LEE.OMN."
std::string index_rebuilt_message(char data_drive, std::string_view file_name);

}  // namespace vocato::records
