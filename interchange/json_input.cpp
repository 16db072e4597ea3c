#include "interchange/json_input.h"

#include <optional>
#include <string>
#include <vector>

#include "interchange/document_error.h"
#include "platform/message_text.h"
#include "platform/utf8.h"

namespace vocato::interchange {

namespace {

using nlohmann::json;

// Where the parse stopped and why, when it was not a syntax error.
struct Refusal {
  std::string pointer;
  std::string reason;
};

// Builds the document from the parser's events while it keeps the JSON
// pointer of the place being read, so that every refusal can name it.
class BoundedBuilder {
 public:
  explicit BoundedBuilder(const JsonLimits& limits) : limits_(limits) {}

  bool null() { return value(json(nullptr)); }
  bool boolean(bool b) { return value(json(b)); }
  bool number_integer(json::number_integer_t n) { return value(json(n)); }
  bool number_unsigned(json::number_unsigned_t n) { return value(json(n)); }
  bool number_float(json::number_float_t n, const json::string_t& /*text*/) {
    return value(json(n));
  }
  bool string(json::string_t& text) {
    if (text.size() > limits_.max_string_bytes) return refuse(here(), long_text());
    return value(json(std::move(text)));
  }
  bool binary(json::binary_t& /*bytes*/) { return refuse(here(), "binary data is not JSON"); }

  bool start_object(std::size_t /*elements*/) { return open(json::object()); }
  bool start_array(std::size_t /*elements*/) { return open(json::array()); }
  bool key(json::string_t& name) {
    if (name.size() > limits_.max_string_bytes) return refuse(path_.back().pointer, long_text());
    Frame& frame = path_.back();
    if (frame.value->contains(name))
      return refuse(pointer_to(frame.pointer, name), "this property is given twice");
    frame.key = std::move(name);
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& error) {
    syntax_ = Syntax{position, last_token, error.what(), here()};
    return false;
  }

  json& document() { return document_; }
  const std::optional<Refusal>& refusal() const { return refusal_; }

  // A syntax error: where it was found and what the parser said.
  struct Syntax {
    std::size_t position = 0;
    std::string last_token;
    std::string message;
    std::string pointer;
  };
  const std::optional<Syntax>& syntax() const { return syntax_; }

 private:
  struct Frame {
    json* value = nullptr;
    std::string pointer;
    std::string key;  // the property whose value comes next (objects)
  };

  std::string long_text() const {
    return "a text longer than " + std::to_string(limits_.max_string_bytes) + " bytes";
  }

  // The pointer of the value about to be read.
  std::string here() const {
    if (path_.empty()) return "";
    const Frame& frame = path_.back();
    if (frame.value->is_array()) return pointer_to(frame.pointer, frame.value->size());
    return pointer_to(frame.pointer, frame.key);
  }

  // Puts a value at the place being read; gives where it went.
  json* place(json v) {
    if (path_.empty()) {
      document_ = std::move(v);
      return &document_;
    }
    Frame& frame = path_.back();
    if (frame.value->is_array()) {
      frame.value->push_back(std::move(v));
      return &frame.value->back();
    }
    json& slot = (*frame.value)[frame.key];
    slot = std::move(v);
    return &slot;
  }

  bool value(json v) {
    place(std::move(v));
    return true;
  }

  bool open(json container) {
    std::string pointer = here();
    if (static_cast<int>(path_.size()) >= limits_.max_depth) {
      return refuse(pointer, "nested deeper than " + std::to_string(limits_.max_depth) + " levels");
    }
    json* placed = place(std::move(container));
    path_.push_back(Frame{placed, std::move(pointer), {}});
    return true;
  }

  bool close() {
    path_.pop_back();
    return true;
  }

  bool refuse(std::string pointer, std::string reason) {
    refusal_ = Refusal{std::move(pointer), std::move(reason)};
    return false;
  }

  const JsonLimits& limits_;
  json document_;
  std::vector<Frame> path_;
  std::optional<Refusal> refusal_;
  std::optional<Syntax> syntax_;
};

// The offset of the first byte that is not part of well-formed UTF-8.
std::optional<std::size_t> first_bad_utf8(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[at]);
    if (c < 0x80) {
      ++at;
      continue;
    }
    const auto decoded = platform::decode_utf8(bytes.substr(at));
    if (!decoded) return at;
    at += decoded->length;
  }
  return std::nullopt;
}

// Line and column (from 1) of a byte offset.
std::string line_and_column(std::string_view bytes, std::size_t offset) {
  offset = std::min(offset, bytes.size());
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (bytes[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - line_start + 1);
}

// The parser's own words for a syntax error, without its prefix and
// without the input it quotes (which may be anything).
std::string syntax_reason(const std::string& message) {
  std::string reason = message;
  if (const auto at = reason.find("syntax error"); at != std::string::npos) reason.erase(0, at);
  if (const auto at = reason.find("; last read"); at != std::string::npos) reason.erase(at);
  return reason;
}

}  // namespace

json parse_document(std::string_view bytes, const JsonLimits& limits) {
  if (bytes.size() > limits.max_bytes) {
    throw DocumentError("", "larger than " + std::to_string(limits.max_bytes) + " bytes");
  }
  // Up to a byte that is not UTF-8 the document is parsed as far as it
  // goes, so that the place of the bad byte can be named.
  const std::optional<std::size_t> bad_byte = first_bad_utf8(bytes);
  const std::string_view readable = bad_byte ? bytes.substr(0, *bad_byte) : bytes;
  BoundedBuilder builder(limits);
  const bool parsed = json::sax_parse(readable.begin(), readable.end(), &builder);
  if (builder.refusal()) throw DocumentError(builder.refusal()->pointer, builder.refusal()->reason);
  if (bad_byte) {
    const auto& syntax = builder.syntax();
    const bool cut_by_bad_byte = !syntax || syntax->position >= readable.size();
    if (cut_by_bad_byte) {
      throw DocumentError(syntax ? syntax->pointer : "",
                          "bytes that are not UTF-8 text at " + line_and_column(bytes, *bad_byte));
    }
  }
  if (!parsed || builder.syntax()) {
    const auto& syntax = *builder.syntax();
    throw DocumentError(syntax.pointer, "not JSON at " + line_and_column(bytes, syntax.position) +
                                            ": " + syntax_reason(syntax.message) + " after " +
                                            platform::excerpt_for_message(syntax.last_token, 20));
  }
  return std::move(builder.document());
}

}  // namespace vocato::interchange
