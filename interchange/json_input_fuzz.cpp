// The document reader over any bytes: it either gives a document or refuses
// it with a DocumentError, never anything else, and a refusal names a place.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "interchange/document_error.h"
#include "interchange/json_input.h"
#include "platform/test_support/fuzz_check.h"

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vocato::interchange::JsonLimits limits{
      .max_bytes = 64 * 1024, .max_depth = 16, .max_string_bytes = 1024};
  try {
    const auto document = vocato::interchange::parse_document(bytes, limits);
    vocato::testing::fuzz_require(bytes.size() <= limits.max_bytes, "a document over the limit");
  } catch (const vocato::interchange::DocumentError& error) {
    vocato::testing::fuzz_require(error.pointer().empty() || error.pointer().front() == '/',
                                  "a refusal without a JSON pointer");
  }
  return 0;
}
