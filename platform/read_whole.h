#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vocato::platform {

// All the bytes of the file at `path`, read with plain system calls (a file
// stream would cost the run the start of its locale); nullopt when it cannot
// be opened or read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace vocato::platform
