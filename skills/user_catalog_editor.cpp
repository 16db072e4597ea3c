#include "skills/user_catalog_editor.h"

#include <algorithm>
#include <string>

#include "common/text.h"
#include "records/letter_case.h"
#include "records/skill_record.h"
#include "skills/catalog_screen.h"

namespace vocato::skills {

namespace {

constexpr int width = records::skill_name_length;
constexpr std::string_view duplicate_message = "DUPLICATE ON FILE   ";

using platform::is_char;
using platform::is_extended;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

// What a key does in the field; keys with no action are ignored.
enum class FieldAction { none, refuse, erase, right, store, end_down, end_up, end_finished };

FieldAction action_of(const platform::Key& key) {
  if (is_extended(key, scan::left) || is_char(key, ascii::backspace)) return FieldAction::erase;
  if (is_extended(key, scan::right)) return FieldAction::right;
  if (is_extended(key, scan::end)) return FieldAction::end_finished;
  if (is_extended(key, scan::down) || is_char(key, ascii::enter) || is_char(key, ascii::ctrl_f) ||
      is_char(key, ascii::tab)) {
    return FieldAction::end_down;
  }
  if (is_extended(key, scan::up) || is_char(key, ascii::ctrl_a)) return FieldAction::end_up;
  if (key.size() != 1) return FieldAction::none;
  const char c = key[0];
  if (c >= 32 && c <= 126) return FieldAction::store;
  // A letter beyond ASCII is not dropped without a word: it cannot be stored.
  if (static_cast<unsigned char>(c) >= 128) return FieldAction::refuse;
  return FieldAction::none;
}

// One pass over the field from position 1 until a key ends it. After a
// refusal the message stays over the field until the next key, which first
// shows the entry again so the field always shows what it holds.
EditDirection edit_field(Toolkit& toolkit, std::string& entry, int k, bool refusal_showing) {
  const int row = user_entry_row(k);
  toolkit.show_cursor();
  int p = 1;
  for (;;) {
    toolkit.move_cursor(row, user_entry_col + p - 1);
    const platform::Key key = toolkit.next_key();
    if (refusal_showing) {
      show_user_entry(toolkit, k, entry, Role::bar);
      refusal_showing = false;
    }
    switch (action_of(key)) {
      case FieldAction::none:
        break;
      case FieldAction::refuse:
        toolkit.beep();
        break;
      case FieldAction::erase:
        p = std::max(1, p - 1);
        entry[static_cast<std::size_t>(p - 1)] = ' ';
        toolkit.print_at(row, user_entry_col + p - 1, " ", Role::bar, LineEnd::no);
        break;
      case FieldAction::right:
        if (p < width) ++p;
        break;
      case FieldAction::store: {
        std::string typed = key;
        to_upper(typed);
        entry[static_cast<std::size_t>(p - 1)] = typed[0];
        toolkit.print_at(row, user_entry_col + p - 1, typed, Role::bar, LineEnd::no);
        if (++p > width) return EditDirection::down;
        break;
      }
      case FieldAction::end_down:
        return EditDirection::down;
      case FieldAction::end_up:
        return EditDirection::up;
      case FieldAction::end_finished:
        return EditDirection::finished;
    }
  }
}

bool is_blank(std::string_view entry) {
  return entry.find_first_not_of(' ') == std::string_view::npos;
}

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
    toolkit.hide_cursor();
    to_upper(entry);
    if (is_blank(entry) || !is_duplicate(catalog, k, in_catalogs)) return direction;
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
      k = k == 1 ? records::user_catalog_size : k - 1;
    } else if (k == records::user_catalog_size) {
      return;
    } else {
      ++k;
    }
  }
}

}  // namespace vocato::skills
