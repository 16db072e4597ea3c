#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/record_types.h"

namespace vocato::records {

// The sections of the screen-definition file, by number: the seventeen
// history forms, then the menus and the page that ends the present position.
namespace section {
inline constexpr int demographics = 1;  // stored in the header record
inline constexpr int high_school = 2;
inline constexpr int post_high_school = 3;
inline constexpr int training = 4;
inline constexpr int academic_awards = 5;
inline constexpr int licenses = 6;
inline constexpr int present_position = 7;
inline constexpr int present_position_second_page = 8;  // its skills and accomplishments
inline constexpr int concurrent_positions = 9;
inline constexpr int past_position = 10;
inline constexpr int past_position_second_page = 11;
inline constexpr int additional_past_positions = 12;  // take the oldest past position in
inline constexpr int publications = 13;
inline constexpr int presentations = 14;
inline constexpr int civic_activities = 15;
inline constexpr int references = 16;
inline constexpr int objective = 17;  // the filenotes: the job/career objective
inline constexpr int first_history = demographics;
inline constexpr int last_history = objective;
inline constexpr int section_list = 18;  // items of the section list
inline constexpr int enter_date = 19;    // the page that ends the present position
inline constexpr int first_menu = 20;    // items of the first menu
inline constexpr int save_abort_menu = 21;
inline constexpr int max = 30;  // the highest section a file can describe
}  // namespace section

// One history section of the forms.
struct HistorySection {
  int number = 0;
  std::uint8_t record_type = 0;    // what its entries are filed as
  int companion = 0;               // the other page of the same position; 0 for none
  std::string_view title;          // as the forms title it
  std::string_view name;           // as the code names it; its fields' names go under it
  bool uses_year_counter = false;  // entries of one key year keep the order they were typed in
};

inline constexpr std::array<HistorySection, section::last_history> history_sections = {{
    {section::demographics, record_type::demographics, 0, "Demographics", "demographics", false},
    {section::high_school, record_type::part_one_unsorted, 0, "High School Education",
     "high_school", false},
    {section::post_high_school, record_type::ranked_skill, 0, "Post High School",
     "post_high_school", false},
    {section::training, 52, 0, "Other Training", "training", true},
    {section::academic_awards, 54, 0, "Academic Awards/Accomplishments", "academic_awards", true},
    {section::licenses, 56, 0, "Licenses", "licenses", true},
    {section::present_position, record_type::present_position,
     section::present_position_second_page, "Present Position", "present_position", false},
    {section::present_position_second_page, record_type::present_position,
     section::present_position, "Present Position", "present_position_second_page", false},
    {section::concurrent_positions, record_type::concurrent_position, 0, "Concurrent Positions",
     "concurrent_positions", false},
    {section::past_position, record_type::past_position, section::past_position_second_page,
     "Past Position", "past_position", false},
    {section::past_position_second_page, record_type::past_position, section::past_position,
     "Past Positions", "past_position_second_page", false},
    {section::additional_past_positions, record_type::additional_position, 0,
     "Additional Past Positions", "additional_past_positions", false},
    {section::publications, 70, 0, "Publications", "publications", true},
    {section::presentations, 72, 0, "Presentations", "presentations", true},
    {section::civic_activities, 74, 0, "Civic/Professional Activities", "civic_activities", true},
    {section::references, 80, 0, "References", "references", false},
    {section::objective, record_type::creation_ordered, 0, "Filenotes", "objective", false},
}};

// Each row stands at its own number, and a position's two pages name each other.
static_assert([] {
  for (std::size_t i = 0; i < history_sections.size(); ++i) {
    const HistorySection& s = history_sections[i];
    if (s.number != static_cast<int>(i) + section::first_history) return false;
    if (s.companion != 0 &&
        history_sections[static_cast<std::size_t>(s.companion - section::first_history)]
                .companion != s.number)
      return false;
  }
  return true;
}());

constexpr bool is_history_section(int number) {
  return number >= section::first_history && number <= section::last_history;
}

// The table's row of a history section; `number` must be one.
constexpr const HistorySection& history_section(int number) {
  return history_sections[static_cast<std::size_t>(number - section::first_history)];
}

constexpr std::uint8_t record_type_of(int section_number) {
  return history_section(section_number).record_type;
}

// The other page of a present or past position; 0 for any other section.
constexpr int companion_of(int section_number) {
  return is_history_section(section_number) ? history_section(section_number).companion : 0;
}

// The name of a form's section, as the code names it: a history section's,
// "enter_date", or empty for a section that is not a form.
constexpr std::string_view form_name(int section_number) {
  if (is_history_section(section_number)) return history_section(section_number).name;
  return section_number == section::enter_date ? "enter_date" : "";
}

// True for the record types whose key year carries a per-year counter.
constexpr bool uses_year_counter(std::uint8_t type) {
  for (const HistorySection& s : history_sections) {
    if (s.record_type == type && s.uses_year_counter) return true;
  }
  return false;
}

}  // namespace vocato::records
