#include "skills/user_catalog_editor.h"

#include <optional>
#include <string>

#include "common/fixed_field_editor.h"
#include "common/text.h"
#include "records/letter_case.h"
#include "records/skill_record.h"
#include "skills/catalog_screen.h"

namespace vocato::skills {

namespace {

constexpr int width = records::skill_name_length;
// The three trailing blanks bring the text to 20 characters, so it covers the whole field and no
// letter of the entry shows behind it.
constexpr std::string_view duplicate_message = "DUPLICATE ON FILE   ";

using platform::is_char;
using platform::is_extended;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

// Letters are stored in capitals; a letter beyond ASCII is not dropped
// without a word: it cannot be stored, so it is refused with a beep.
std::optional<char> catalog_character(char typed) {
  if (static_cast<unsigned char>(typed) >= 128) return std::nullopt;
  std::string stored(1, typed);
  to_upper(stored);
  return stored[0];
}

bool is_tab(const platform::Key& key) {
  return is_char(key, ascii::tab);
}

// An entry is edited in the bar colours; Left erases as it moves and Tab
// goes down like Enter.
constexpr FieldPolicy entry_policy{
    .echo = Role::bar, .left_erases = true, .filter = catalog_character, .also_ends = is_tab};

// One pass over the field from position 1 until a key ends it. After a
// refusal the message stays over the field until the next key, which first
// shows the entry again so the field always shows what it holds.
EditDirection edit_field(Toolkit& toolkit, std::string& entry, int k, bool refusal_showing) {
  FixedFieldEdit edit{user_entry_row(k), user_entry_col, width, entry, 1, entry_policy};
  edit.message_over_field = refusal_showing;
  const FixedFieldEnd end = edit_fixed_field(toolkit, toolkit.keys(), edit);
  entry = end.text;
  if (is_extended(end.key, scan::end)) return EditDirection::finished;
  if (is_extended(end.key, scan::up) || is_char(end.key, ascii::ctrl_a)) return EditDirection::up;
  return EditDirection::down;
}

// Compares whole strings, blanks included, so two equal names match only if they are padded alike.
// Entry k is skipped because it would match itself.
bool is_duplicate(const UserCatalog& catalog, int k, const CatalogSkillTest& in_catalogs) {
  const std::string& entry = catalog[static_cast<std::size_t>(k - 1)];
  for (int other = 1; other <= records::user_catalog_size; ++other) {
    if (other != k && catalog[static_cast<std::size_t>(other - 1)] == entry) return true;
  }
  return in_catalogs(entry);
}

}  // namespace

EditDirection edit_user_skill(Toolkit& toolkit, UserCatalog& catalog, int k,
                              const CatalogSkillTest& in_catalogs) {
  std::string& entry = catalog[static_cast<std::size_t>(k - 1)];
  entry = padded(entry, width);
  bool refused = false;
  for (;;) {
    const EditDirection direction = edit_field(toolkit, entry, k, refused);
    to_upper(entry);
    if (is_all_spaces(entry) || !is_duplicate(catalog, k, in_catalogs)) return direction;
    toolkit.print_at(user_entry_row(k), user_entry_col, duplicate_message, Role::bar, LineEnd::no);
    refused = true;
  }
}

void edit_user_catalog(Toolkit& toolkit, UserCatalog& catalog,
                       const CatalogSkillTest& in_catalogs) {
  int k = 1;
  for (;;) {
    show_user_entry(toolkit, k, padded(catalog[static_cast<std::size_t>(k - 1)], width), Role::bar);
    const EditDirection direction = edit_user_skill(toolkit, catalog, k, in_catalogs);
    show_user_entry(toolkit, k, catalog[static_cast<std::size_t>(k - 1)], Role::current);
    if (direction == EditDirection::finished) return;
    if (direction == EditDirection::up) {
      // Up wraps from entry 1 to the last entry, but Down does not wrap: after the last entry it
      // ends the editing.
      k = k == 1 ? records::user_catalog_size : k - 1;
    } else if (k == records::user_catalog_size) {
      return;
    } else {
      ++k;
    }
  }
}

}  // namespace vocato::skills
