#include "interchange/form_sections.h"

#include <string>

#include "records/screen_record.h"

namespace vocato::interchange {

namespace {

// The fields of one entry, as the forms were made: the demographics and the
// pages of a position are one entry each; a reference takes two groups.
int fields_per_entry_of(int section_number) {
  switch (section_number) {
    case section::demographics:
      return 14;
    case section::high_school:
      return 8;
    case section::post_high_school:
      return 9;
    case section::training:
    case section::academic_awards:
    case section::licenses:
      return 4;
    case section::present_position:
      return 25;
    case section::present_position_second_page:
    case section::past_position_second_page:
      return 19;
    case section::concurrent_positions:
      return 11;
    case section::past_position:
      return 27;
    case section::additional_past_positions:
      return 12;
    case section::publications:
    case section::presentations:
    case section::civic_activities:
      return 5;
    case section::references:
      return 11;
    case section::objective:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

SectionLayout::SectionLayout(const records::ScreenDefinitions& forms, int section_number)
    : section_(section_number),
      fields_(forms.field_list(section_number)),
      fields_per_entry_(fields_per_entry_of(section_number)),
      pages_(section_number == section::demographics ? 1 : fields_.page_count()) {
  const bool whole = fields_per_entry_ > 0 && !fields_.empty() &&
                     fields_.size() % fields_per_entry_ == 0 && fields_.field(1).is_key() &&
                     pages_ >= 1;
  if (!whole) {
    throw FormsError("the forms (CVFORMS.SCN) do not hold section " +
                     std::to_string(section_number) + " as this system has it");
  }
}

FormLayouts::FormLayouts(const records::ScreenDefinitions& forms) {
  layouts_.reserve(section::objective);
  for (int s = section::demographics; s <= section::objective; ++s) layouts_.emplace_back(forms, s);
}

records::ScreenDefinitions read_forms(platform::Drives& drives) {
  if (!drives.exists(records::screen_definition_file_name))
    throw FormsError("the forms (CVFORMS.SCN) are not on the program disk");
  const platform::RecordFile file = drives.open(
      records::screen_definition_file_name, records::ScreenRecord::size, platform::OpenMode::input);
  return records::ScreenDefinitions::read(file);
}

const records::FieldDescriptor& SectionLayout::key_of(int number, int slot) const {
  int at = slot * fields_per_entry_ + number;
  while (at > 1 && !fields_.field(at).is_key()) --at;
  return fields_.field(at);
}

int SectionLayout::slot_of_part(int part) const {
  for (int slot = 0; slot < entries_per_page(); ++slot) {
    for (int n = 1; n <= fields_per_entry_; ++n) {
      const records::FieldDescriptor& f = field(n, slot);
      if (f.is_key() && f.part_number() == part) return slot;
    }
  }
  return 0;
}

}  // namespace vocato::interchange
