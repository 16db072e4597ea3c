#pragma once

#include <string_view>

namespace vocato::platform {

// Writes every byte of `bytes` to the descriptor, going on after a signal
// and after a short write. False with errno set when it takes no more (a
// write of no byte counts as ENOSPC).
bool write_whole(int fd, std::string_view bytes);

}  // namespace vocato::platform
