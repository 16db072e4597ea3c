#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vocato::platform {

// Bytes from outside (a line of vocato.conf, a key script) made fit for a
// message on a terminal: control characters (C0, DEL and C1) and bytes that
// are not UTF-8 are written as \xNN, so that no byte of the file can act on
// the terminal, and a text of more than `limit` characters is cut after
// `limit` and ends with "...".
std::string excerpt_for_message(std::string_view text, std::size_t limit = 40);

}  // namespace vocato::platform
