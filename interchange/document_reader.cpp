/*
 * Wraps one JSON object so that its properties are fetched by name, with their types checked and
 * their places noted. Each getter goes through take(), which records the name in read_, and a
 * wrong type ends in refuse_type(), which throws DocumentError. A nested object becomes a reader
 * with its own read_ set, so report_unread() has to be called on each reader, after its last
 * getter. A reader holds a pointer into the document, which must outlive it.
 */
#include "interchange/document_reader.h"

#include "interchange/document_error.h"

namespace vocato::interchange {

namespace {

using nlohmann::json;

std::string type_name(const json& value) {
  switch (value.type()) {
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a text";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::null:
      return "null";
    default:
      return "a number";
  }
}

[[noreturn]] void refuse_type(const std::string& pointer, const char* wanted, const json& found) {
  throw DocumentError(pointer, std::string(wanted) + " was expected, not " + type_name(found));
}

}  // namespace

ObjectReader::ObjectReader(const json& value, std::string pointer)
    : value_(&value), pointer_(std::move(pointer)) {
  if (!value.is_object()) refuse_type(pointer_, "an object", value);
}

// Does not mark the property, so one that is only tested here is still listed by report_unread().
bool ObjectReader::has(std::string_view name) const {
  const auto found = value_->find(name);
  return found != value_->end() && !found->is_null();
}

// A null property is marked as read too, so it counts as absent without being reported as left
// out.
const json* ObjectReader::take(std::string_view name) {
  const auto found = value_->find(name);
  if (found == value_->end()) return nullptr;
  read_.emplace(name);
  return found->is_null() ? nullptr : &*found;
}

std::string ObjectReader::place_of(std::string_view name) const {
  return pointer_to(pointer_, std::string(name));
}

std::optional<Located> ObjectReader::text(std::string_view name) {
  const json* value = take(name);
  if (value == nullptr) return std::nullopt;
  if (!value->is_string()) refuse_type(place_of(name), "a text", *value);
  return Located{value->get<std::string>(), place_of(name)};
}

std::optional<ObjectReader> ObjectReader::object(std::string_view name) {
  const json* value = take(name);
  if (value == nullptr) return std::nullopt;
  return ObjectReader(*value, place_of(name));
}

std::vector<ObjectReader> ObjectReader::objects(std::string_view name) {
  const json* value = take(name);
  std::vector<ObjectReader> items;
  if (value == nullptr) return items;
  const std::string place = place_of(name);
  if (!value->is_array()) refuse_type(place, "an array", *value);
  items.reserve(value->size());
  // The ObjectReader constructor checks each element, so a null one refuses the document here,
  // although a null property is merely absent.
  for (std::size_t i = 0; i < value->size(); ++i)
    items.emplace_back((*value)[i], pointer_to(place, i));
  return items;
}

std::vector<Located> ObjectReader::texts(std::string_view name) {
  const json* value = take(name);
  std::vector<Located> items;
  if (value == nullptr) return items;
  const std::string place = place_of(name);
  if (!value->is_array()) refuse_type(place, "an array", *value);
  items.reserve(value->size());
  for (std::size_t i = 0; i < value->size(); ++i) {
    const json& item = (*value)[i];
    if (!item.is_string()) refuse_type(pointer_to(place, i), "a text", item);
    items.push_back({item.get<std::string>(), pointer_to(place, i)});
  }
  return items;
}

void ObjectReader::pass_over(std::string_view name) {
  read_.emplace(name);
}

void ObjectReader::report_unread(ImportReport& report) const {
  // Looks at this object's own properties only; a null one that nobody took is reported like the
  // others.
  for (const auto& [name, value] : value_->items()) {
    if (read_.count(name) == 0) report.add(place_of(name), "left out: no field holds it");
  }
}

}  // namespace vocato::interchange
