#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/program.h"
#include "platform/record_file.h"

namespace vocato {

// Opens `name` for reading only, so that a program disk or data drive that
// cannot be written still lets a program read. A missing file is no error:
// the result is then empty, as it is when the installed trap skipped a
// failed open.
std::optional<platform::RecordFile> open_for_reading(ProgramContext& ctx, std::string_view name,
                                                     std::size_t record_length);

}  // namespace vocato
