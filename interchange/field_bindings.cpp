#include "interchange/field_bindings.h"

#include "interchange/form_sections.h"

namespace vocato::interchange {

namespace {

constexpr ChoiceWord graduation_words[] = {
    {'Y', "graduated"}, {'N', "attended"}, {'E', "equivalency"}};
constexpr ChoiceWord level_words[] = {{'1', "doctorate"},
                                      {'2', "master"},
                                      {'3', "bachelor"},
                                      {'4', "associate"},
                                      {'5', "diploma or certificate"},
                                      {'6', "other"}};
constexpr ChoiceWord employment_words[] = {
    {'1', "full time"}, {'2', "part time"}, {'3', "temporary"}, {'4', "volunteer"}};
constexpr ChoiceWord supervision_words[] = {
    {'1', "none"}, {'2', "supervised others"}, {'3', "managed others"}};

constexpr const char* own = own_object;

using F = Form;
namespace s = section;

constexpr Binding basics_table[] = {
    {.form = F::text, .section = s::demographics, .fields = {10}, .name = "email"},
    {.form = F::digits, .section = s::demographics, .fields = {7}, .name = "phone"},
    {.form = F::text,
     .section = s::demographics,
     .fields = {2},
     .object = "location",
     .name = "address"},
    {.form = F::text,
     .section = s::demographics,
     .fields = {3},
     .object = "location",
     .name = "city"},
    {.form = F::text,
     .section = s::demographics,
     .fields = {4},
     .object = "location",
     .name = "region"},
    {.form = F::postal_code,
     .section = s::demographics,
     .fields = {5, 6},
     .object = "location",
     .name = "postalCode"},
    {.form = F::digits,
     .section = s::demographics,
     .fields = {8},
     .object = own,
     .name = "officePhone"},
    {.form = F::digits,
     .section = s::demographics,
     .fields = {9},
     .object = own,
     .name = "officeExtension"},
};

constexpr Binding high_school_table[] = {
    {.form = F::text, .section = s::high_school, .fields = {8}, .name = "institution"},
    {.form = F::month_year, .section = s::high_school, .fields = {4}, .name = "startDate"},
    {.form = F::month_year, .section = s::high_school, .fields = {6}, .name = "endDate"},
    {.form = F::choice,
     .section = s::high_school,
     .fields = {2},
     .object = own,
     .name = "status",
     .words = graduation_words},
    {.form = F::year,
     .section = s::high_school,
     .fields = {3},
     .object = own,
     .name = "graduationYear"},
};

constexpr Binding post_high_school_table[] = {
    {.form = F::text, .section = s::post_high_school, .fields = {4}, .name = "institution"},
    {.form = F::text, .section = s::post_high_school, .fields = {5}, .name = "area"},
    {.form = F::text, .section = s::post_high_school, .fields = {6}, .name = "studyType"},
    {.form = F::year, .section = s::post_high_school, .fields = {2}, .name = "startDate"},
    {.form = F::year, .section = s::post_high_school, .fields = {3}, .name = "endDate"},
    {.form = F::text, .section = s::post_high_school, .fields = {8}, .name = "score"},
    {.form = F::choice,
     .section = s::post_high_school,
     .fields = {7},
     .object = own,
     .name = "level",
     .words = level_words},
    {.form = F::skill,
     .section = s::post_high_school,
     .fields = {9},
     .object = own,
     .name = "skill"},
};

// Other training, academic awards and licenses: a year, a text, a skill.
constexpr Binding training_table[] = {
    {.form = F::text, .section = s::training, .fields = {3}, .name = "name"},
    {.form = F::year, .section = s::training, .fields = {2}, .name = "date"},
    {.form = F::skill, .section = s::training, .fields = {4}, .object = own, .name = "skill"},
};
constexpr Binding academic_award_table[] = {
    {.form = F::text, .section = s::academic_awards, .fields = {3}, .name = "title"},
    {.form = F::year, .section = s::academic_awards, .fields = {2}, .name = "date"},
    {.form = F::skill,
     .section = s::academic_awards,
     .fields = {4},
     .object = own,
     .name = "skill"},
};
constexpr Binding license_table[] = {
    {.form = F::text, .section = s::licenses, .fields = {3}, .name = "name"},
    {.form = F::year, .section = s::licenses, .fields = {2}, .name = "date"},
    {.form = F::skill, .section = s::licenses, .fields = {4}, .object = own, .name = "skill"},
};

// A position's second page: the same fields for the present and past ones.
constexpr std::array<Binding, 4> second_page_table(int page) {
  return {{
      {.form = F::skills,
       .section = page,
       .fields = {2, 3, 4},
       .object = own,
       .name = "primarySkills"},
      {.form = F::skills,
       .section = page,
       .fields = {5, 6, 7},
       .object = own,
       .name = "secondarySkills"},
      {.form = F::line_groups,
       .section = page,
       .fields = {9, 10, 12, 13, 15, 16},
       .name = "highlights",
       .group = 2},
      {.form = F::lines,
       .section = page,
       .fields = {18, 19},
       .object = own,
       .name = "trainingGiven"},
  }};
}
constexpr auto present_second_page_table = second_page_table(s::present_position_second_page);
constexpr auto past_second_page_table = second_page_table(s::past_position_second_page);

constexpr Binding present_position_table[] = {
    {.form = F::month_year, .section = s::present_position, .fields = {2}, .name = "startDate"},
    {.form = F::text, .section = s::present_position, .fields = {4}, .name = "position"},
    {.form = F::text, .section = s::present_position, .fields = {5}, .name = "name"},
    {.form = F::place, .section = s::present_position, .fields = {7, 8}, .name = "location"},
    {.form = F::lines,
     .section = s::present_position,
     .fields = {19, 21, 22, 24, 25},
     .name = "summary"},
    {.form = F::text,
     .section = s::present_position,
     .fields = {6},
     .object = own,
     .name = "street"},
    {.form = F::text,
     .section = s::present_position,
     .fields = {9},
     .object = own,
     .name = "postalCode"},
    {.form = F::text,
     .section = s::present_position,
     .fields = {11},
     .object = own,
     .name = "supervisor"},
    {.form = F::digits,
     .section = s::present_position,
     .fields = {12},
     .object = own,
     .name = "supervisorPhone"},
    {.form = F::digits,
     .section = s::present_position,
     .fields = {13},
     .object = own,
     .name = "supervisorExtension"},
    {.form = F::letter,
     .section = s::present_position,
     .fields = {14},
     .object = own,
     .name = "mayContact"},
    {.form = F::digits,
     .section = s::present_position,
     .fields = {15},
     .object = own,
     .name = "hoursPerWeek"},
    {.form = F::digits,
     .section = s::present_position,
     .fields = {16},
     .object = own,
     .name = "peopleSupervised"},
    {.form = F::choice,
     .section = s::present_position,
     .fields = {17},
     .object = own,
     .name = "employmentType",
     .words = employment_words},
    {.form = F::choice,
     .section = s::present_position,
     .fields = {18},
     .object = own,
     .name = "supervision",
     .words = supervision_words},
};

// The past position's first page is the present one's with the end date
// after the start date: its fields from the fourth on are two places on.
constexpr Binding past_position_table[] = {
    {.form = F::month_year, .section = s::past_position, .fields = {2}, .name = "startDate"},
    {.form = F::month_year, .section = s::past_position, .fields = {4}, .name = "endDate"},
    {.form = F::text, .section = s::past_position, .fields = {6}, .name = "position"},
    {.form = F::text, .section = s::past_position, .fields = {7}, .name = "name"},
    {.form = F::place, .section = s::past_position, .fields = {9, 10}, .name = "location"},
    {.form = F::lines,
     .section = s::past_position,
     .fields = {21, 23, 24, 26, 27},
     .name = "summary"},
    {.form = F::text, .section = s::past_position, .fields = {8}, .object = own, .name = "street"},
    {.form = F::text,
     .section = s::past_position,
     .fields = {11},
     .object = own,
     .name = "postalCode"},
    {.form = F::text,
     .section = s::past_position,
     .fields = {13},
     .object = own,
     .name = "supervisor"},
    {.form = F::digits,
     .section = s::past_position,
     .fields = {14},
     .object = own,
     .name = "supervisorPhone"},
    {.form = F::digits,
     .section = s::past_position,
     .fields = {15},
     .object = own,
     .name = "supervisorExtension"},
    {.form = F::letter,
     .section = s::past_position,
     .fields = {16},
     .object = own,
     .name = "mayContact"},
    {.form = F::digits,
     .section = s::past_position,
     .fields = {17},
     .object = own,
     .name = "hoursPerWeek"},
    {.form = F::digits,
     .section = s::past_position,
     .fields = {18},
     .object = own,
     .name = "peopleSupervised"},
    {.form = F::choice,
     .section = s::past_position,
     .fields = {19},
     .object = own,
     .name = "employmentType",
     .words = employment_words},
    {.form = F::choice,
     .section = s::past_position,
     .fields = {20},
     .object = own,
     .name = "supervision",
     .words = supervision_words},
};

constexpr Binding concurrent_position_table[] = {
    {.form = F::month_year, .section = s::concurrent_positions, .fields = {2}, .name = "startDate"},
    {.form = F::month_year, .section = s::concurrent_positions, .fields = {4}, .name = "endDate"},
    {.form = F::text, .section = s::concurrent_positions, .fields = {6}, .name = "position"},
    {.form = F::text, .section = s::concurrent_positions, .fields = {7}, .name = "name"},
    {.form = F::lines, .section = s::concurrent_positions, .fields = {11}, .name = "summary"},
    {.form = F::skills,
     .section = s::concurrent_positions,
     .fields = {8, 9, 10},
     .object = own,
     .name = "skills"},
};

constexpr Binding additional_position_table[] = {
    {.form = F::month_year,
     .section = s::additional_past_positions,
     .fields = {2},
     .name = "startDate"},
    {.form = F::month_year,
     .section = s::additional_past_positions,
     .fields = {4},
     .name = "endDate"},
    {.form = F::text, .section = s::additional_past_positions, .fields = {6}, .name = "position"},
    {.form = F::text, .section = s::additional_past_positions, .fields = {7}, .name = "name"},
    {.form = F::lines, .section = s::additional_past_positions, .fields = {9}, .name = "summary"},
    {.form = F::skills,
     .section = s::additional_past_positions,
     .fields = {8},
     .object = own,
     .name = "primarySkills"},
    {.form = F::choice,
     .section = s::additional_past_positions,
     .fields = {10},
     .object = own,
     .name = "employmentType",
     .words = employment_words},
    {.form = F::choice,
     .section = s::additional_past_positions,
     .fields = {11},
     .object = own,
     .name = "supervision",
     .words = supervision_words},
    {.form = F::letter,
     .section = s::additional_past_positions,
     .fields = {12},
     .object = own,
     .name = "trainedOthers"},
};

// Publications, presentations and civic activities: a year, two texts, a skill.
constexpr Binding publication_table[] = {
    {.form = F::text, .section = s::publications, .fields = {3}, .name = "name"},
    {.form = F::text, .section = s::publications, .fields = {4}, .name = "publisher"},
    {.form = F::year, .section = s::publications, .fields = {2}, .name = "releaseDate"},
    {.form = F::skill, .section = s::publications, .fields = {5}, .object = own, .name = "skill"},
};
constexpr Binding presentation_table[] = {
    {.form = F::text, .section = s::presentations, .fields = {3}, .name = "name"},
    {.form = F::text, .section = s::presentations, .fields = {4}, .name = "description"},
    {.form = F::year, .section = s::presentations, .fields = {2}, .name = "startDate"},
    {.form = F::skill, .section = s::presentations, .fields = {5}, .object = own, .name = "skill"},
};
constexpr Binding civic_activity_table[] = {
    {.form = F::text, .section = s::civic_activities, .fields = {3}, .name = "organization"},
    {.form = F::text, .section = s::civic_activities, .fields = {4}, .name = "summary"},
    {.form = F::year, .section = s::civic_activities, .fields = {2}, .name = "startDate"},
    {.form = F::skill,
     .section = s::civic_activities,
     .fields = {5},
     .object = own,
     .name = "skill"},
};

constexpr Binding reference_table[] = {
    {.form = F::text, .section = s::references, .fields = {2}, .name = "name"},
    {.form = F::text, .section = s::references, .fields = {3}, .object = own, .name = "title"},
    {.form = F::text,
     .section = s::references,
     .fields = {4},
     .object = own,
     .name = "organization"},
    {.form = F::digits, .section = s::references, .fields = {5}, .object = own, .name = "phone"},
    {.form = F::digits,
     .section = s::references,
     .fields = {6},
     .object = own,
     .name = "extension"},
    {.form = F::text, .section = s::references, .fields = {8}, .object = own, .name = "street"},
    {.form = F::text, .section = s::references, .fields = {9}, .object = own, .name = "city"},
    {.form = F::text, .section = s::references, .fields = {10}, .object = own, .name = "region"},
    {.form = F::text,
     .section = s::references,
     .fields = {11},
     .object = own,
     .name = "postalCode"},
    {.form = F::title_and_org,
     .section = s::references,
     .fields = {3, 4},
     .name = "reference",
     .fallback = true},
};

// One note of the objective: its two lines (the document joins the notes).
constexpr Binding objective_note_table[] = {
    {.form = F::lines, .section = s::objective, .fields = {2, 3}, .name = "summary"},
};

}  // namespace

int Binding::field_count() const {
  int n = 0;
  while (n < static_cast<int>(fields.size()) && fields[static_cast<std::size_t>(n)] != 0) ++n;
  return n;
}

namespace bindings {
std::span<const Binding> basics() {
  return basics_table;
}
std::span<const Binding> high_school() {
  return high_school_table;
}
std::span<const Binding> post_high_school() {
  return post_high_school_table;
}
std::span<const Binding> training() {
  return training_table;
}
std::span<const Binding> academic_award() {
  return academic_award_table;
}
std::span<const Binding> license() {
  return license_table;
}
std::span<const Binding> present_position() {
  return present_position_table;
}
std::span<const Binding> position_second_page(int page) {
  return page == s::present_position_second_page
             ? std::span<const Binding>(present_second_page_table)
             : std::span<const Binding>(past_second_page_table);
}
std::span<const Binding> concurrent_position() {
  return concurrent_position_table;
}
std::span<const Binding> past_position() {
  return past_position_table;
}
std::span<const Binding> additional_position() {
  return additional_position_table;
}
std::span<const Binding> publication() {
  return publication_table;
}
std::span<const Binding> presentation() {
  return presentation_table;
}
std::span<const Binding> civic_activity() {
  return civic_activity_table;
}
std::span<const Binding> reference() {
  return reference_table;
}
std::span<const Binding> objective_note() {
  return objective_note_table;
}
}  // namespace bindings

}  // namespace vocato::interchange
