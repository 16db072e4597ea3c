#pragma once

#include <string>
#include <vector>

#include "history/page_state.h"
#include "records/field_descriptor.h"

// The pages of ending the present position: the present position turned
// into the newest past position, and the oldest past position folded into
// the Additional Past Positions. Data entry and the import both use them.
namespace vocato::history {

// The oldest past position as the values of an entry of the Additional Past
// Positions (its fields after the key, in order): its first page's dates,
// title and employer, the first primary skill of its second page, its first
// duties line, employment type and supervision, and "Y" or "N" for whether
// it trained others.
std::vector<std::string> fold_position(const PageState& first_page, const PageState& second_page,
                                       bool trained_others);

// Puts the folded entry into the Additional Past Positions page: after the
// entries it holds, as a new one, or over the last one of a full page when
// `drop_last`, which is then filed again with the folded values. The group
// is marked to be filed. False when the page is full and the last entry may
// not be dropped.
bool add_folded_position(PageState& additional, const std::vector<std::string>& folded,
                         bool drop_last);

// The present position's first page as the first page of a past position:
// each field in the past position's field of the same tag, the end month and
// year as its end date, every group new and marked to be filed.
// as_past_second_page turns the second page likewise.
PageState as_past_position(const PageState& present, const records::FieldList& past_fields,
                           const std::string& end_month, const std::string& end_year);
PageState as_past_second_page(const PageState& present, const records::FieldList& past_fields);

// The page with every data field blank and each filed group marked
// changed: journalled, its entries are deleted.
PageState emptied(const PageState& page);

}  // namespace vocato::history
