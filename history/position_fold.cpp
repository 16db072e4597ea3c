#include "history/position_fold.h"

#include <algorithm>

#include "records/screen_definitions.h"

namespace vocato::history {

namespace {

constexpr int entry_fields = 12;  // an Additional Past Positions entry
constexpr int entries = 3;

}  // namespace

std::vector<std::string> fold_position(const PageState& first_page, const PageState& second_page,
                                       bool trained_others) {
  std::vector<std::string> folded;
  for (int number = 2; number <= 7; ++number) folded.push_back(first_page.value(number));
  folded.push_back(second_page.value(2));
  for (const int number : {21, 19, 20}) folded.push_back(first_page.value(number));
  folded.emplace_back(trained_others ? "Y" : "N");
  return folded;
}

bool add_folded_position(PageState& additional, const std::vector<std::string>& folded,
                         bool drop_last) {
  const auto& keys = additional.key_fields();
  const auto filled = static_cast<int>(std::count_if(
      keys.begin(), keys.end(), [&](int key) { return !additional.loaded_key(key).is_blank(); }));
  if (filled >= entries && !drop_last) return false;
  const int slot = std::min(filled + 1, entries);
  const int key = entry_fields * (slot - 1) + 1;
  if (key > additional.size()) return false;
  for (int k = 0; k < entry_fields - 1 && key + 1 + k <= additional.size(); ++k) {
    additional.set_value(key + 1 + k, folded[static_cast<std::size_t>(k)]);
  }
  additional.set_mark(key, ChangeMark::rekeyed);
  return true;
}

PageState as_past_position(const PageState& present, const records::FieldList& past_fields,
                           const std::string& end_month, const std::string& end_year) {
  PageState past(records::section::past_position, 1, past_fields);
  for (int number = 2; number <= past.size(); ++number) {
    if (past.field(number).is_key()) continue;
    if (number == 4) {
      past.set_value(number, end_month);
    } else if (number == 5) {
      past.set_value(number, end_year);
    } else {
      const int from = number <= 3 ? number : number - 2;
      if (from <= present.size()) past.set_value(number, present.value(from));
    }
  }
  // Filed as new entries: a key of their own, whatever the old one was.
  past.mark_all_groups(ChangeMark::rekeyed);
  return past;
}

PageState as_past_second_page(const PageState& present, const records::FieldList& past_fields) {
  PageState past(records::section::past_position_second_page, 1, past_fields);
  for (int number = 1; number <= std::min(past.size(), present.size()); ++number) {
    if (!past.field(number).is_key()) past.set_value(number, present.value(number));
  }
  past.mark_all_groups(ChangeMark::rekeyed);
  return past;
}

PageState emptied(const PageState& page) {
  PageState empty = page;
  for (int number = 1; number <= empty.size(); ++number) {
    if (!empty.field(number).is_key()) empty.set_value(number, "");
  }
  empty.mark_filed_groups(ChangeMark::changed);
  return empty;
}

}  // namespace vocato::history
