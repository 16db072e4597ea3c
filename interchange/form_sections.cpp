/*
 * Reads the form definitions from the program disk and lays out each section as pages of repeated
 * entries. A `SectionLayout` checks its section when built, and its lookups rely on that check;
 * `FormLayouts` builds one for each section in order.
 */
#include "interchange/form_sections.h"

#include <string>

#include "forms/form_fields.h"
#include "records/screen_record.h"

namespace vocato::interchange {

SectionLayout::SectionLayout(const records::ScreenDefinitions& forms, int section_number)
    : section_(section_number),
      fields_(forms.field_list(section_number)),
      fields_per_entry_(vocato::forms::group_fields_of(section_number)),
      pages_(section_number == section::demographics ? 1 : fields_.page_count()) {
  // The order matters: a zero entry size must fail before the remainder is taken, and an empty
  // list before its first field is read.
  const bool whole = fields_per_entry_ > 0 && !fields_.empty() &&
                     fields_.size() % fields_per_entry_ == 0 && fields_.field(1).is_key() &&
                     pages_ >= 1;
  if (!whole) {
    throw FormsError("the forms (CVFORMS.SCN) do not hold section " +
                     std::to_string(section_number) + " as this system has it");
  }
}

FormLayouts::FormLayouts(const records::ScreenDefinitions& forms) {
  // Layouts are added in section order from 1, so section s lies at index s - 1.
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
  // Slots count from 0 and fields from 1: with 4 fields to an entry, field 3 of slot 1 is 7. The
  // walk back to the nearest key ends at field 1 at the latest, which the constructor requires to
  // be a key.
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
  // A part that no key carries gives the first slot, so callers cannot tell it from a match there.
  return 0;
}

}  // namespace vocato::interchange
