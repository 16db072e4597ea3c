#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vocato::interchange {

// What a document from outside may hold at most. A person's whole history
// takes a few tens of kilobytes and a few levels; anything far beyond that
// is refused before it costs memory or time.
struct JsonLimits {
  std::size_t max_bytes = std::size_t{1024} * 1024;
  int max_depth = 32;
  std::size_t max_string_bytes = std::size_t{16} * 1024;  // a text or a property name
};

// Parses a JSON document (RFC 8259, UTF-8, no byte order mark). Throws
// DocumentError naming the place: bytes that are not UTF-8, text that is
// not JSON (with its line and column), nesting deeper than the limit, a
// text longer than the limit, a property named twice in one object, or a
// document larger than the limit.
nlohmann::json parse_document(std::string_view bytes, const JsonLimits& limits = {});

}  // namespace vocato::interchange
