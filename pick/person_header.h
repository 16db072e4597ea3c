#pragma once

#include <optional>
#include <string>

#include "common/program.h"
#include "records/header_record.h"

namespace vocato::pick {

// Reads record 1 of the .DMO of session.file_name; nullopt when it cannot
// be read (after the standard handler's prompt) or is shorter than a record
// (after a message that names the file as damaged).
std::optional<records::HeaderRecord> read_person_header(ProgramContext& ctx);

// Writes `header` back as record 1 of the person's .DMO, replacing the file
// in one step.
void write_person_header(ProgramContext& ctx, const records::HeaderRecord& header);

}  // namespace vocato::pick
