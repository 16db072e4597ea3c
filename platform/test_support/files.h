#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vocato::platform::test {

// Writes `bytes` as the whole file at `path`.
void write_bytes(const std::filesystem::path& path, std::string_view bytes);
// The bytes of the file at `path` ("" when there is none).
std::string read_bytes(const std::filesystem::path& path);
// The error number of the PlatformError that `step` throws, 0 when it throws none.
int error_number_of(const std::function<void()>& step);

}  // namespace vocato::platform::test
