#pragma once

#include <stdexcept>
#include <vector>

#include "platform/drives.h"
#include "records/field_descriptor.h"
#include "records/screen_definitions.h"

namespace vocato::interchange {

namespace section = records::section;

// How a section's form holds its entries: every page repeats the fields of
// one entry (a school, a reference, a note ...) as many times as it holds
// entries; a position's page is one entry. Field numbers count from 1 in the
// first entry of a page, key fields included, as the forms count them.
class SectionLayout {
 public:
  // Throws FormsError when the forms do not hold the section as this
  // system's forms have it.
  SectionLayout(const records::ScreenDefinitions& forms, int section);

  int section() const { return section_; }
  const records::FieldList& page_fields() const { return fields_; }
  int fields_per_entry() const { return fields_per_entry_; }
  int entries_per_page() const { return fields_.size() / fields_per_entry_; }
  int pages() const { return pages_; }
  int capacity() const { return pages_ * entries_per_page(); }

  // Field `number` of the entry in place `slot` (from 0) of a page.
  const records::FieldDescriptor& field(int number, int slot = 0) const {
    return fields_.field(slot * fields_per_entry_ + number);
  }
  // The key field that governs field `number`: the last one at or before it.
  const records::FieldDescriptor& key_of(int number, int slot = 0) const;
  // The place on a page of the entry whose key fields include `part`.
  int slot_of_part(int part) const;

 private:
  int section_;
  records::FieldList fields_;
  int fields_per_entry_;
  int pages_;
};

// The layouts of the seventeen history sections, read from the forms once.
class FormLayouts {
 public:
  // Throws FormsError when a section is missing or not as this system has it.
  explicit FormLayouts(const records::ScreenDefinitions& forms);
  const SectionLayout& operator()(int section_number) const {
    return layouts_.at(static_cast<std::size_t>(section_number - 1));
  }

 private:
  std::vector<SectionLayout> layouts_;
};

// The forms as the program disk holds them (CVFORMS.SCN); throws FormsError
// when the file is missing, PlatformError when it cannot be read.
records::ScreenDefinitions read_forms(platform::Drives& drives);

// The forms (CVFORMS.SCN) are missing or are not this system's.
class FormsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vocato::interchange
