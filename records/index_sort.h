#pragma once

#include "platform/record_file.h"

namespace vocato::records {

// Sorts entries 1..n of the .OKY by key with the system's Shell sort (equal
// keys end in the order that sort gives them). n is cut to the entries
// before the end marker, so nothing past it moves and the file never grows;
// only entries that moved are written.
void sort_index(platform::RecordFile& person_index, long n);

}  // namespace vocato::records
