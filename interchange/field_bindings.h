#pragma once

#include <array>
#include <span>
#include <string_view>

#include "forms/form_fields.h"

namespace vocato::interchange {

// The word a document uses for each stored character of a choice field.
struct ChoiceWord {
  char stored;
  const char* word;
};

// How the fields of a form appear in a document item.
enum class Form {
  text,          // a text field: a text
  digits,        // a number field: its digits
  letter,        // a Y/N/E field: "Y", "N" or "E"
  choice,        // a choice field: the word of its character
  month_year,    // a month field and its year after it: "YYYY-MM", or "YYYY" without a month
  year,          // a year field: "YYYY"
  skill,         // a skill field: the skill's name
  skills,        // skill fields: an array of names, blanks left out
  lines,         // text fields that continue one another: one text, "\n" between lines
  line_groups,   // groups of such fields: an array of texts, one a group
  place,         // a city field and a state field: "City, ST"
  postal_code,   // a ZIP field and a ZIP+4 field: "12345-6789"
  title_and_org  // a title field and an organisation field: "Title, Organisation"
};

// One property of a document item and the fields of one section's entry
// that hold it, in both directions: the export writes the property from the
// stored fields, the import types it into them.
struct Binding {
  Form form = Form::text;
  int section = 0;
  // Field numbers in the entry (see SectionLayout); 0 ends the list.
  std::array<int, 6> fields{};
  // The item's object the property lies in ("vocato", "location"), or the
  // item itself.
  const char* object = nullptr;
  const char* name = "";
  std::span<const ChoiceWord> words{};
  int group = 1;  // line_groups: the fields of one group
  // The import types it only into fields the other properties left blank
  // (a text the export writes for renderers beside the exact fields).
  bool fallback = false;

  int field_count() const;
};

// The object that holds this system's own properties in every item: what
// the forms keep and JSON Resume has no place for.
inline constexpr const char* own_object = "vocato";

// The bindings of each kind of item, by the sections they fill.
namespace bindings {
std::span<const Binding> basics();            // section 1 (the name apart)
std::span<const Binding> high_school();       // 2
std::span<const Binding> post_high_school();  // 3
std::span<const Binding> training();          // 4
std::span<const Binding> academic_award();    // 5
std::span<const Binding> license();           // 6
std::span<const Binding> present_position();  // 7
// The second page of a position: 8 for the present one, 11 for a past one.
std::span<const Binding> position_second_page(int page);
std::span<const Binding> concurrent_position();  // 9
std::span<const Binding> past_position();        // 10
std::span<const Binding> additional_position();  // 12
std::span<const Binding> publication();          // 13
std::span<const Binding> presentation();         // 14
std::span<const Binding> civic_activity();       // 15
std::span<const Binding> reference();            // 16
std::span<const Binding> objective_note();       // 17

// The demographics' sex and birth date fields: the form keeps them for the
// person's own records, never for a résumé, so no document carries them.
inline constexpr std::array<int, 4> private_demographics = {
    forms::demographics::field::s, forms::demographics::field::bm, forms::demographics::field::bd,
    forms::demographics::field::by};
}  // namespace bindings

}  // namespace vocato::interchange
