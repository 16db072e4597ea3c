#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "interchange/import_report.h"

namespace vocato::interchange {

// A text of the document with the place it came from.
struct Located {
  std::string text;  // UTF-8
  std::string pointer;
};

// An object of the document, read property by property. A property of the
// wrong type refuses the whole document (DocumentError at its place); a
// missing property and a null one read as absent. The properties nobody
// read are reported as left out.
class ObjectReader {
 public:
  // Refuses `value` unless it is an object.
  ObjectReader(const nlohmann::json& value, std::string pointer);

  const std::string& pointer() const { return pointer_; }
  const nlohmann::json& value() const { return *value_; }
  bool has(std::string_view name) const;

  std::optional<Located> text(std::string_view name);
  std::optional<ObjectReader> object(std::string_view name);
  // An array of objects, or of texts; absent gives an empty list.
  std::vector<ObjectReader> objects(std::string_view name);
  std::vector<Located> texts(std::string_view name);

  // Marks a property as read without reading it (one the document may
  // carry that needs no field).
  void pass_over(std::string_view name);
  // One report line for each property not read.
  void report_unread(ImportReport& report) const;

 private:
  // The property `name`, marked as read; nullptr when absent or null.
  const nlohmann::json* take(std::string_view name);
  std::string place_of(std::string_view name) const;

  const nlohmann::json* value_;
  std::string pointer_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace vocato::interchange
