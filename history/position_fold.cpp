/*
 * Moves positions between form pages when one ends or gives up its place. A present position
 * becomes a past one by matching field tags, with the end date supplied by the caller. A past
 * position is folded into a flat list of values by a fixed table, and that list is then written
 * into one group of the additional past positions page. These functions only build or edit pages
 * in memory; the change marks they set tell later steps what to file.
 */
#include "history/position_fold.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "forms/form_fields.h"
#include "records/sections.h"

namespace vocato::history {

namespace {

namespace present = forms::present_position;
namespace present_second = forms::present_position_second_page;
namespace past = forms::past_position;
namespace past_second = forms::past_position_second_page;
namespace additional = forms::additional_past_positions;

// Where each field of a folded entry comes from: the first or the second
// page of the past position, or the mark of whether it trained others.
enum class Source { first_page, second_page, trained_mark };
// Field numbers count from 1 and the group's key is field 1, so `into` starts at 2. `from` stays 0
// where the value is not copied from a page.
struct FoldedField {
  int into;  // the field of the additional past position
  Source source;
  int from = 0;
};
// The rows may stand in any order, since `into` decides where each value lands. The assertion
// below compares only the number of rows, so a field listed twice in place of another would still
// compile.
constexpr FoldedField folded_fields[] = {
    {additional::field::fm, Source::first_page, past::field::fm},
    {additional::field::fy, Source::first_page, past::field::fy},
    {additional::field::tm, Source::first_page, past::field::tm},
    {additional::field::ty, Source::first_page, past::field::ty},
    {additional::field::title, Source::first_page, past::field::title},
    {additional::field::emp, Source::first_page, past::field::employer},
    {additional::field::skill, Source::second_page, past_second::field::p1},
    {additional::field::duties, Source::first_page, past::field::d1},
    {additional::field::e, Source::first_page, past::field::e},
    {additional::field::v, Source::first_page, past::field::v},
    {additional::field::t, Source::trained_mark},
};
// An entry of the Additional Past Positions is its key and the folded fields.
static_assert(std::size(folded_fields) == additional::group_fields - 1,
              "give each field of an additional past position its value in folded_fields");

// Holds when each tag that isn't empty is found in `into`; number_of gives 0 for a tag it can't
// find. Because this runs at compile time, a field added to the present position without a
// counterpart stops the build instead of losing its value.
template <std::size_t From, std::size_t Into>
constexpr bool every_tag_kept(const std::array<std::string_view, From>& from,
                              const std::array<std::string_view, Into>& into) {
  return std::all_of(from.begin(), from.end(), [&](std::string_view tag) {
    return tag.empty() || forms::number_of(into, tag) != 0;
  });
}
// Ending the present position keeps every field it has.
static_assert(every_tag_kept(present::tags, past::tags),
              "each field of the present position needs a past position field of its tag");
static_assert(every_tag_kept(present_second::tags, past_second::tags),
              "each field of the present position's second page needs one of its tag on the "
              "past position's second page");

// Copies each data field of `from` into the field of `into` with the same
// tag, except the fields `skip` leaves to the caller.
template <std::size_t From, std::size_t Into, class Skip>
void copy_by_tag(PageState& into, const std::array<std::string_view, Into>& into_tags,
                 const PageState& from, const std::array<std::string_view, From>& from_tags,
                 Skip skip) {
  // The page and its tag table may differ in length, and the shorter one sets the limit so that
  // neither is read past its end.
  const int last = std::min(into.size(), static_cast<int>(Into));
  for (int number = 1; number <= last; ++number) {
    if (into.field(number).is_key() || skip(number)) continue;
    const int source = forms::number_of(from_tags, into_tags[static_cast<std::size_t>(number - 1)]);
    // A tag without a source, or one beyond the end of the source page, leaves the target blank.
    // set_value fits the text to the target's width, so a longer source value is cut.
    if (source != 0 && source <= from.size()) into.set_value(number, from.value(source));
  }
}

}  // namespace

std::vector<std::string> fold_position(const PageState& first_page, const PageState& second_page,
                                       bool trained_others) {
  std::vector<std::string> folded(std::size(folded_fields));
  for (const FoldedField& f : folded_fields) {
    // Field 2, the first after the key, goes to index 0. add_folded_position undoes this shift by
    // writing index k to field key + 1 + k.
    std::string& value = folded[static_cast<std::size_t>(f.into - 2)];
    switch (f.source) {
      case Source::first_page:
        value = first_page.value(f.from);
        break;
      case Source::second_page:
        value = second_page.value(f.from);
        break;
      case Source::trained_mark:
        value = trained_others ? "Y" : "N";
        break;
    }
  }
  return folded;
}

// Fills the first free group, taken to be the one after the stored groups, so those must stand at
// the front without gaps. The loaded keys aren't changed here, so a second call on the same page
// picks the same group again. `folded` must hold a value for each data field of a group, as
// fold_position returns it.
bool add_folded_position(PageState& additional_page, const std::vector<std::string>& folded,
                         bool drop_last) {
  const auto& keys = additional_page.key_fields();
  const auto filled = static_cast<int>(std::count_if(keys.begin(), keys.end(), [&](int key) {
    return !additional_page.loaded_key(key).is_blank();
  }));
  if (filled >= additional::groups && !drop_last) return false;
  // On a full page the minimum picks the last group, whose values are then overwritten.
  const int slot = std::min(filled + 1, additional::groups);
  // A group has 12 fields, its key and 11 values, so slot 1 has its key at field 1 and slot 3 at
  // 12 * 2 + 1 = 25.
  const int key = additional::group_fields * (slot - 1) + 1;
  if (key > additional_page.size()) return false;
  for (int k = 0; k < additional::group_fields - 1 && key + 1 + k <= additional_page.size(); ++k) {
    additional_page.set_value(key + 1 + k, folded[static_cast<std::size_t>(k)]);
  }
  additional_page.set_mark(key, ChangeMark::rekeyed);
  return true;
}

PageState as_past_position(const PageState& present_page, const records::FieldList& past_fields,
                           const std::string& end_month, const std::string& end_year) {
  PageState past_page(records::section::past_position, 1, past_fields);
  const auto is_end_date = [](int number) {
    return number == past::field::tm || number == past::field::ty;
  };
  copy_by_tag(past_page, past::tags, present_page, present::tags, is_end_date);
  // The end month and year are set together or not at all, depending on whether the page reaches
  // the year field.
  if (past::field::ty <= past_page.size()) {
    past_page.set_value(past::field::tm, end_month);
    past_page.set_value(past::field::ty, end_year);
  }
  // Filed as new entries: a key of their own, whatever the old one was.
  past_page.mark_all_groups(ChangeMark::rekeyed);
  return past_page;
}

PageState as_past_second_page(const PageState& present_page,
                              const records::FieldList& past_fields) {
  PageState past_page(records::section::past_position_second_page, 1, past_fields);
  copy_by_tag(past_page, past_second::tags, present_page, present_second::tags,
              [](int) { return false; });
  past_page.mark_all_groups(ChangeMark::rekeyed);
  return past_page;
}

PageState emptied(const PageState& page) {
  // The copy keeps the loaded keys, which mark_filed_groups needs below to find the stored groups.
  // clear() would wipe them, and no group would be marked as changed.
  PageState empty = page;
  for (int number = 1; number <= empty.size(); ++number) {
    if (!empty.field(number).is_key()) empty.set_value(number, "");
  }
  empty.mark_filed_groups(ChangeMark::changed);
  return empty;
}

}  // namespace vocato::history
