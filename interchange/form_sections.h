#pragma once

#include <stdexcept>
#include <vector>

#include "platform/drives.h"
#include "records/field_descriptor.h"
#include "records/screen_definitions.h"

namespace vocato::interchange {

// The history sections of the forms, by number (those the programs treat
// apart are named with the forms' other sections).
namespace section {
namespace named = records::form_section;
inline constexpr int demographics = named::demographics;
inline constexpr int high_school = 2;
inline constexpr int post_high_school = 3;
inline constexpr int training = 4;
inline constexpr int academic_awards = 5;
inline constexpr int licenses = 6;
inline constexpr int present_position = named::present_position;
inline constexpr int present_position_skills = named::present_position_second_page;
inline constexpr int concurrent_positions = named::concurrent_positions;
inline constexpr int past_position = named::past_position;
inline constexpr int past_position_skills = named::past_position_second_page;
inline constexpr int additional_positions = named::additional_past_positions;
inline constexpr int publications = 13;
inline constexpr int presentations = 14;
inline constexpr int civic_activities = 15;
inline constexpr int references = 16;
inline constexpr int objective = named::last_history;  // the filenotes
}  // namespace section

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
