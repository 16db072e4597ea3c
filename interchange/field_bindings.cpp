/*
 * Ties the properties of JSON Resume items to the numbered fields of the form sections, in
 * constant tables. A row names a property, the object it lies in, the section and fields that hold
 * it, and the form its value takes between the two; coded fields also carry a list of words.
 * Callers get a table as a span through the `bindings` functions at the end and walk its rows, so
 * export and import work from one description. Changing a name, a word or the order of the fields
 * in a row therefore changes both directions at once.
 */
#include "interchange/field_bindings.h"

#include "forms/form_fields.h"
#include "interchange/form_sections.h"

namespace vocato::interchange {

namespace {

// The character belongs to the stored record and the word to the document, so a stored 'E' stands
// in the document as "equivalency". Rewording an entry changes the document format and leaves the
// records as they are.
constexpr ChoiceWord graduation_words[] = {
    {'Y', "graduated"}, {'N', "attended"}, {'E', "equivalency"}};
// The stored values are digit characters, not numbers: '3', not 3, pairs with "bachelor".
constexpr ChoiceWord level_words[] = {{'1', "doctorate"},
                                      {'2', "master"},
                                      {'3', "bachelor"},
                                      {'4', "associate"},
                                      {'5', "diploma or certificate"},
                                      {'6', "other"}};
// Shared by the present, past and additional position tables, so a position keeps the same word
// whichever of these forms holds it.
constexpr ChoiceWord employment_words[] = {
    {'1', "full time"}, {'2', "part time"}, {'3', "temporary"}, {'4', "volunteer"}};
// "none" is an answer with its own character '1', which keeps it distinct from a field left blank.
constexpr ChoiceWord supervision_words[] = {
    {'1', "none"}, {'2', "supervised others"}, {'3', "managed others"}};

// Short name for the rows below. A row with `.object = own` lies inside the item's "vocato"
// object; a row without `.object` keeps the null default and lies directly in the item.
constexpr const char* own = own_object;

using F = Form;
namespace s = section;

// The fields of each form, by their tags.
namespace demographics = forms::demographics::field;
namespace high_school = forms::high_school::field;
namespace post_high_school = forms::post_high_school::field;
namespace training = forms::training::field;
namespace academic_awards = forms::academic_awards::field;
namespace licenses = forms::licenses::field;
namespace present_position = forms::present_position::field;
namespace concurrent_positions = forms::concurrent_positions::field;
namespace past_position = forms::past_position::field;
namespace additional_past_positions = forms::additional_past_positions::field;
namespace publications = forms::publications::field;
namespace presentations = forms::presentations::field;
namespace civic_activities = forms::civic_activities::field;
namespace references = forms::references::field;
namespace objective = forms::objective::field;

// Rows come from three places: `basics` itself, its "location" object and its "vocato" object. The
// home number takes the standard "phone", so the office number and extension go under "vocato".
// The postal code is one text over two fields, and their order matters: "12345-6789" puts 12345 in
// `zip` and 6789 in `zp4`. The person's name and the fields of `private_demographics` have no row
// here, and the latter must stay out.
constexpr Binding basics_table[] = {
    {.form = F::text, .section = s::demographics, .fields = {demographics::email}, .name = "email"},
    {.form = F::text, .section = s::demographics, .fields = {demographics::web}, .name = "url"},
    {.form = F::digits,
     .section = s::demographics,
     .fields = {demographics::home},
     .name = "phone"},
    {.form = F::text,
     .section = s::demographics,
     .fields = {demographics::street},
     .object = "location",
     .name = "address"},
    {.form = F::text,
     .section = s::demographics,
     .fields = {demographics::city},
     .object = "location",
     .name = "city"},
    {.form = F::text,
     .section = s::demographics,
     .fields = {demographics::st},
     .object = "location",
     .name = "region"},
    {.form = F::postal_code,
     .section = s::demographics,
     .fields = {demographics::zip, demographics::zp4},
     .object = "location",
     .name = "postalCode"},
    {.form = F::digits,
     .section = s::demographics,
     .fields = {demographics::office},
     .object = own,
     .name = "officePhone"},
    {.form = F::digits,
     .section = s::demographics,
     .fields = {demographics::ext},
     .object = own,
     .name = "officeExtension"},
};

// A month_year row lists the month field alone, because its year is taken to be the field right
// after it in the form. For a start date of "1998-09", `fm` holds the month and the field
// following it the year; moving either field in the layout breaks the row. The graduation year is
// a field of its own beside the end date, so it needs a separate property under "vocato".
constexpr Binding high_school_table[] = {
    {.form = F::text,
     .section = s::high_school,
     .fields = {high_school::school},
     .name = "institution"},
    {.form = F::month_year,
     .section = s::high_school,
     .fields = {high_school::fm},
     .name = "startDate"},
    {.form = F::month_year,
     .section = s::high_school,
     .fields = {high_school::tm},
     .name = "endDate"},
    {.form = F::choice,
     .section = s::high_school,
     .fields = {high_school::g},
     .object = own,
     .name = "status",
     .words = graduation_words},
    {.form = F::year,
     .section = s::high_school,
     .fields = {high_school::gy},
     .object = own,
     .name = "graduationYear"},
};

// The form keeps years without months here, so both dates use the year form with a single field
// each. The degree appears twice: "studyType" is the free text of `dg`, while "level" is the coded
// answer, which needs `level_words` and lies under "vocato". `post_high_school::field` is a field
// that happens to be tagged `field`; the alias above already stands for the namespace of tags.
constexpr Binding post_high_school_table[] = {
    {.form = F::text,
     .section = s::post_high_school,
     .fields = {post_high_school::school},
     .name = "institution"},
    {.form = F::text,
     .section = s::post_high_school,
     .fields = {post_high_school::field},
     .name = "area"},
    {.form = F::text,
     .section = s::post_high_school,
     .fields = {post_high_school::dg},
     .name = "studyType"},
    {.form = F::year,
     .section = s::post_high_school,
     .fields = {post_high_school::ys},
     .name = "startDate"},
    {.form = F::year,
     .section = s::post_high_school,
     .fields = {post_high_school::yc},
     .name = "endDate"},
    {.form = F::text,
     .section = s::post_high_school,
     .fields = {post_high_school::honors},
     .name = "score"},
    {.form = F::choice,
     .section = s::post_high_school,
     .fields = {post_high_school::l},
     .object = own,
     .name = "level",
     .words = level_words},
    {.form = F::skill,
     .section = s::post_high_school,
     .fields = {post_high_school::skill},
     .object = own,
     .name = "skill"},
};

// Other training, academic awards and licenses: a year, a text, a skill.
constexpr Binding training_table[] = {
    {.form = F::text, .section = s::training, .fields = {training::text}, .name = "name"},
    {.form = F::year, .section = s::training, .fields = {training::yy}, .name = "date"},
    {.form = F::skill,
     .section = s::training,
     .fields = {training::skill},
     .object = own,
     .name = "skill"},
};
// Shaped like the training rows, but the text is called "title", as JSON Resume names it in an
// award, where a certificate has "name".
constexpr Binding academic_award_table[] = {
    {.form = F::text,
     .section = s::academic_awards,
     .fields = {academic_awards::text},
     .name = "title"},
    {.form = F::year,
     .section = s::academic_awards,
     .fields = {academic_awards::yy},
     .name = "date"},
    {.form = F::skill,
     .section = s::academic_awards,
     .fields = {academic_awards::skill},
     .object = own,
     .name = "skill"},
};
// Has the same property names as `training_table`, since licenses and other training both lie in
// `certificates`. The rows cannot tell the two apart, so the item's "vocato" kind has to settle
// which table applies.
constexpr Binding license_table[] = {
    {.form = F::text, .section = s::licenses, .fields = {licenses::text}, .name = "name"},
    {.form = F::year, .section = s::licenses, .fields = {licenses::yy}, .name = "date"},
    {.form = F::skill,
     .section = s::licenses,
     .fields = {licenses::skill},
     .object = own,
     .name = "skill"},
};

// A position's second page: the same fields for the present and past ones.
namespace second_page = forms::present_position_second_page::field;
// The rows below take their field numbers from the present position's page and use them for the
// past one too. If the two layouts ever differ, the build stops here instead of past positions
// being read and typed through the wrong numbers.
static_assert(forms::present_position_second_page::tags == forms::past_position_second_page::tags,
              "the second pages of the present and past positions are one layout");
// Builds the rows once for whichever section number is given, so that the two pages cannot drift
// apart. The highlights row fills all six places of `fields`, and with `group = 2` these make
// three texts: a1 and a2 the first, b1 and b2 the second, c1 and c2 the third. A row added here
// needs the array size of 4 raised with it.
constexpr std::array<Binding, 4> second_page_table(int page) {
  return {{
      {.form = F::skills,
       .section = page,
       .fields = {second_page::p1, second_page::p2, second_page::p3},
       .object = own,
       .name = "primarySkills"},
      {.form = F::skills,
       .section = page,
       .fields = {second_page::s1, second_page::s2, second_page::s3},
       .object = own,
       .name = "secondarySkills"},
      {.form = F::line_groups,
       .section = page,
       .fields = {second_page::a1, second_page::a2, second_page::b1, second_page::b2,
                  second_page::c1, second_page::c2},
       .name = "highlights",
       .group = 2},
      {.form = F::lines,
       .section = page,
       .fields = {second_page::t1, second_page::t2},
       .object = own,
       .name = "trainingGiven"},
  }};
}
// The two results are kept as constants at namespace scope because `position_second_page` hands
// out spans over them; a span over the function's returned array would outlive the array.
constexpr auto present_second_page_table = second_page_table(s::present_position_second_page);
// Differs from the present position's table in the section number alone.
constexpr auto past_second_page_table = second_page_table(s::past_position_second_page);

// There is no end date row, as the form has no such field for a position still held. "location" is
// a single text such as "Dayton, OH" over the city and state fields, so the street and ZIP code
// need properties of their own under "vocato". The ZIP code is a plain text here, not the
// two-field postal code of the basics. "summary" joins up to five duty lines in the order listed,
// so reordering d1 to d5 would scramble the text. "mayContact" carries the stored letter itself,
// not a word.
constexpr Binding present_position_table[] = {
    {.form = F::month_year,
     .section = s::present_position,
     .fields = {present_position::fm},
     .name = "startDate"},
    {.form = F::text,
     .section = s::present_position,
     .fields = {present_position::title},
     .name = "position"},
    {.form = F::text,
     .section = s::present_position,
     .fields = {present_position::employer},
     .name = "name"},
    {.form = F::place,
     .section = s::present_position,
     .fields = {present_position::city, present_position::st},
     .name = "location"},
    {.form = F::lines,
     .section = s::present_position,
     .fields = {present_position::d1, present_position::d2, present_position::d3,
                present_position::d4, present_position::d5},
     .name = "summary"},
    {.form = F::text,
     .section = s::present_position,
     .fields = {present_position::street},
     .object = own,
     .name = "street"},
    {.form = F::text,
     .section = s::present_position,
     .fields = {present_position::zip},
     .object = own,
     .name = "postalCode"},
    {.form = F::text,
     .section = s::present_position,
     .fields = {present_position::boss},
     .object = own,
     .name = "supervisor"},
    {.form = F::digits,
     .section = s::present_position,
     .fields = {present_position::phone},
     .object = own,
     .name = "supervisorPhone"},
    {.form = F::digits,
     .section = s::present_position,
     .fields = {present_position::ext},
     .object = own,
     .name = "supervisorExtension"},
    {.form = F::letter,
     .section = s::present_position,
     .fields = {present_position::c},
     .object = own,
     .name = "mayContact"},
    {.form = F::digits,
     .section = s::present_position,
     .fields = {present_position::hw},
     .object = own,
     .name = "hoursPerWeek"},
    {.form = F::digits,
     .section = s::present_position,
     .fields = {present_position::ps},
     .object = own,
     .name = "peopleSupervised"},
    {.form = F::choice,
     .section = s::present_position,
     .fields = {present_position::e},
     .object = own,
     .name = "employmentType",
     .words = employment_words},
    {.form = F::choice,
     .section = s::present_position,
     .fields = {present_position::v},
     .object = own,
     .name = "supervision",
     .words = supervision_words},
};

// The past position's first page is the present one's with the end date
// after the start date.
constexpr Binding past_position_table[] = {
    {.form = F::month_year,
     .section = s::past_position,
     .fields = {past_position::fm},
     .name = "startDate"},
    {.form = F::month_year,
     .section = s::past_position,
     .fields = {past_position::tm},
     .name = "endDate"},
    {.form = F::text,
     .section = s::past_position,
     .fields = {past_position::title},
     .name = "position"},
    {.form = F::text,
     .section = s::past_position,
     .fields = {past_position::employer},
     .name = "name"},
    {.form = F::place,
     .section = s::past_position,
     .fields = {past_position::city, past_position::st},
     .name = "location"},
    {.form = F::lines,
     .section = s::past_position,
     .fields = {past_position::d1, past_position::d2, past_position::d3, past_position::d4,
                past_position::d5},
     .name = "summary"},
    {.form = F::text,
     .section = s::past_position,
     .fields = {past_position::street},
     .object = own,
     .name = "street"},
    {.form = F::text,
     .section = s::past_position,
     .fields = {past_position::zip},
     .object = own,
     .name = "postalCode"},
    {.form = F::text,
     .section = s::past_position,
     .fields = {past_position::boss},
     .object = own,
     .name = "supervisor"},
    {.form = F::digits,
     .section = s::past_position,
     .fields = {past_position::phone},
     .object = own,
     .name = "supervisorPhone"},
    {.form = F::digits,
     .section = s::past_position,
     .fields = {past_position::ext},
     .object = own,
     .name = "supervisorExtension"},
    {.form = F::letter,
     .section = s::past_position,
     .fields = {past_position::c},
     .object = own,
     .name = "mayContact"},
    {.form = F::digits,
     .section = s::past_position,
     .fields = {past_position::hw},
     .object = own,
     .name = "hoursPerWeek"},
    {.form = F::digits,
     .section = s::past_position,
     .fields = {past_position::ps},
     .object = own,
     .name = "peopleSupervised"},
    {.form = F::choice,
     .section = s::past_position,
     .fields = {past_position::e},
     .object = own,
     .name = "employmentType",
     .words = employment_words},
    {.form = F::choice,
     .section = s::past_position,
     .fields = {past_position::v},
     .object = own,
     .name = "supervision",
     .words = supervision_words},
};

// Unlike the present position, this one has an end date field. The duties are one field, yet the
// row uses the lines form under the same "summary" name as the other positions. The three skills
// form one list with blanks left out: with sk2 blank, the array holds two names, those of sk1 and
// sk3.
constexpr Binding concurrent_position_table[] = {
    {.form = F::month_year,
     .section = s::concurrent_positions,
     .fields = {concurrent_positions::fm},
     .name = "startDate"},
    {.form = F::month_year,
     .section = s::concurrent_positions,
     .fields = {concurrent_positions::tm},
     .name = "endDate"},
    {.form = F::text,
     .section = s::concurrent_positions,
     .fields = {concurrent_positions::title},
     .name = "position"},
    {.form = F::text,
     .section = s::concurrent_positions,
     .fields = {concurrent_positions::emp},
     .name = "name"},
    {.form = F::lines,
     .section = s::concurrent_positions,
     .fields = {concurrent_positions::duties},
     .name = "summary"},
    {.form = F::skills,
     .section = s::concurrent_positions,
     .fields = {concurrent_positions::sk1, concurrent_positions::sk2, concurrent_positions::sk3},
     .object = own,
     .name = "skills"},
};

// Property names match those of the past position and its second page, so a position reads alike
// in the document whether it has full pages or only this short entry. "primarySkills" is still an
// array, though a single field backs it and it holds at most one name. Supervisor, address and
// hours have no rows here.
constexpr Binding additional_position_table[] = {
    {.form = F::month_year,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::fm},
     .name = "startDate"},
    {.form = F::month_year,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::tm},
     .name = "endDate"},
    {.form = F::text,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::title},
     .name = "position"},
    {.form = F::text,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::emp},
     .name = "name"},
    {.form = F::lines,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::duties},
     .name = "summary"},
    {.form = F::skills,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::skill},
     .object = own,
     .name = "primarySkills"},
    {.form = F::choice,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::e},
     .object = own,
     .name = "employmentType",
     .words = employment_words},
    {.form = F::choice,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::v},
     .object = own,
     .name = "supervision",
     .words = supervision_words},
    {.form = F::letter,
     .section = s::additional_past_positions,
     .fields = {additional_past_positions::t},
     .object = own,
     .name = "trainedOthers"},
};

// Publications, presentations and civic activities: a year, two texts, a skill.
constexpr Binding publication_table[] = {
    {.form = F::text, .section = s::publications, .fields = {publications::text}, .name = "name"},
    {.form = F::text,
     .section = s::publications,
     .fields = {publications::more},
     .name = "publisher"},
    {.form = F::year,
     .section = s::publications,
     .fields = {publications::yy},
     .name = "releaseDate"},
    {.form = F::skill,
     .section = s::publications,
     .fields = {publications::skill},
     .object = own,
     .name = "skill"},
};
// These are the names of a JSON Resume project, since presentations lie in `projects`. The second
// text goes to "description", where a publication has "publisher", and the one year the form keeps
// stands as the start date.
constexpr Binding presentation_table[] = {
    {.form = F::text, .section = s::presentations, .fields = {presentations::text}, .name = "name"},
    {.form = F::text,
     .section = s::presentations,
     .fields = {presentations::more},
     .name = "description"},
    {.form = F::year,
     .section = s::presentations,
     .fields = {presentations::yy},
     .name = "startDate"},
    {.form = F::skill,
     .section = s::presentations,
     .fields = {presentations::skill},
     .object = own,
     .name = "skill"},
};
// The names are those of a JSON Resume volunteer item. The form keeps one year, which stands as
// the start date; no row gives an end date.
constexpr Binding civic_activity_table[] = {
    {.form = F::text,
     .section = s::civic_activities,
     .fields = {civic_activities::text},
     .name = "organization"},
    {.form = F::text,
     .section = s::civic_activities,
     .fields = {civic_activities::more},
     .name = "summary"},
    {.form = F::year,
     .section = s::civic_activities,
     .fields = {civic_activities::yy},
     .name = "startDate"},
    {.form = F::skill,
     .section = s::civic_activities,
     .fields = {civic_activities::skill},
     .object = own,
     .name = "skill"},
};

// Title and organization are bound twice: exactly, under "vocato", and joined in the last row as
// "reference". The joined text cannot replace the exact ones, because a comma in a title hides
// where the organization begins: "Director, Sales" at "North Plant" becomes "Director, Sales,
// North Plant". Marked as fallback, it is typed only into fields the exact rows left blank.
constexpr Binding reference_table[] = {
    {.form = F::text, .section = s::references, .fields = {references::name}, .name = "name"},
    {.form = F::text,
     .section = s::references,
     .fields = {references::title},
     .object = own,
     .name = "title"},
    {.form = F::text,
     .section = s::references,
     .fields = {references::org},
     .object = own,
     .name = "organization"},
    {.form = F::digits,
     .section = s::references,
     .fields = {references::phone},
     .object = own,
     .name = "phone"},
    {.form = F::digits,
     .section = s::references,
     .fields = {references::ext},
     .object = own,
     .name = "extension"},
    {.form = F::text,
     .section = s::references,
     .fields = {references::street},
     .object = own,
     .name = "street"},
    {.form = F::text,
     .section = s::references,
     .fields = {references::city},
     .object = own,
     .name = "city"},
    {.form = F::text,
     .section = s::references,
     .fields = {references::st},
     .object = own,
     .name = "region"},
    {.form = F::text,
     .section = s::references,
     .fields = {references::zip},
     .object = own,
     .name = "postalCode"},
    {.form = F::title_and_org,
     .section = s::references,
     .fields = {references::title, references::org},
     .name = "reference",
     .fallback = true},
};

// One note of the objective: its two lines (the document joins the notes).
constexpr Binding objective_note_table[] = {
    {.form = F::lines,
     .section = s::objective,
     .fields = {objective::n1, objective::n2},
     .name = "summary"},
};

}  // namespace

// Counts the field numbers before the first 0. Fields are numbered from 1, so 0 is free to end the
// list: a row with only `fm` gives 1, a place row gives 2. A number placed after a 0 would not be
// counted.
int Binding::field_count() const {
  // The size test has to come first in the loop: the highlights row uses all six places and has no
  // 0 to stop at.
  int n = 0;
  while (n < static_cast<int>(fields.size()) && fields[static_cast<std::size_t>(n)] != 0) ++n;
  return n;
}

namespace bindings {
// The span views a constant table that lasts as long as the program, so callers may keep it and
// need not copy the rows. The same holds for the functions below.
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
// First page only; the rest of the position comes from `position_second_page`, whose rows carry
// another section number.
std::span<const Binding> present_position() {
  return present_position_table;
}
// Only the present position's page number is compared, and any other value gets the past
// position's rows. These always carry the past page as their section, whatever number was passed.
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
// Callers must heed the `fallback` flag of the last row, which shares its two fields with earlier
// rows.
std::span<const Binding> reference() {
  return reference_table;
}
std::span<const Binding> objective_note() {
  return objective_note_table;
}
}  // namespace bindings

}  // namespace vocato::interchange
