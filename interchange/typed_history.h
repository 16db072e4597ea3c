#pragma once

#include <map>
#include <string>
#include <vector>

namespace vocato::interchange {

// A value as the keyboard would type it into a field (PC characters; months
// and years two digits, a skill its name), with the place of the document
// it comes from.
struct TypedValue {
  std::string text;
  std::string pointer;
};

// One entry of a section as typed: its values by field number (see
// SectionLayout; index 0 and key fields stay blank).
struct TypedEntry {
  std::vector<TypedValue> fields;
  std::string pointer;  // the document item it comes from

  bool is_blank() const;
  bool has(int field) const;
  const std::string& text(int field) const;
};

// Everything an import types in for a new person: the name for the
// new-name dialogue, the catalogs and user-catalog skills the person starts
// with, and each section's entries in the order they are typed.
struct TypedHistory {
  TypedValue name;
  std::vector<std::string> catalogs;
  std::vector<TypedValue> user_catalog;
  // Skills the document names without using them in an entry.
  std::vector<TypedValue> more_skills;
  std::map<int, std::vector<TypedEntry>> sections;
};

}  // namespace vocato::interchange
