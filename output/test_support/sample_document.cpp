/*
 * Builds one fixed résumé whose values are picked to reach different branches of the output code.
 * Each section is filled as a local value and then appended to the document, which fixes the order
 * of the sections.
 */
#include "output/test_support/sample_document.h"

namespace vocato::output::test {

using resume::Date;
using resume::EntryKind;
using resume::SectionKind;

resume::Document sample_document() {
  resume::Document d;
  d.format_title = "STANDARD RESUME FORMAT";
  // The hex escape ends at the 'r' because that is no hex digit; a letter from a to f there would
  // be read as part of the escape.
  d.header.name = "Elena M. Ram\xa1rez";  // í in the PC character set
  d.header.street = "12 Harbour Road";
  d.header.city = "Springfield";
  d.header.state = "IL";
  d.header.postal_code = "62701-1234";
  d.header.phones = {{"Home", "(217) 555-0123"}, {"Office", "(217) 555-0199x0042"}};
  d.header.email = "elena@example.org";
  d.header.web = "linkedin.com/in/elena";

  resume::Section objective{SectionKind::objective, "CAREER OBJECTIVE", {}};
  // An empty string separates the two typed lines, and the last one holds '&', '<' and '>', which
  // HTML output has to escape.
  objective.blocks.emplace_back(
      resume::Paragraph{{"A senior operations role in regional logistics, where", "",
                         "dispatch, training & customer service <come together>."}});
  // push_back copies the section, so blocks added to the local value after this would not reach
  // the document.
  d.sections.push_back(objective);

  resume::Section education{SectionKind::education, "EDUCATION", {}};
  resume::Entry degree = resume::entry_of(EntryKind::degree, resume::on(Date{2002, 0}), "");
  degree.parts = {"BA", "University of Illinois", "Business Admin."};
  education.blocks.emplace_back(degree);
  education.blocks.emplace_back(resume::Subheading{"Academic Awards"});
  // The asterisks and underscores would turn into emphasis in Markdown if they were written
  // unescaped.
  education.blocks.emplace_back(resume::entry_of(EntryKind::dated_item, resume::on(Date{2002, 0}),
                                                 "Dean's List *with* _honours_"));
  d.sections.push_back(education);

  resume::Section experience{SectionKind::experience, "EXPERIENCE", {}};
  // An open period, two details and two paragraphs, the second of them with two lines.
  resume::Entry present =
      resume::entry_of(EntryKind::position, resume::since(Date{2019, 3}), "Operations Manager");
  present.details = {"Prairie Freight Co., 400 Depot St.", "Springfield, IL 62702"};
  present.paragraphs = {resume::Paragraph{{"Runs the dispatch office of a regional freight"}},
                        resume::Paragraph{{"Plans daily routes for 40 trucks;", "hires # staff."}}};
  experience.blocks.emplace_back(present);
  // The counterpart of the entry above: a closed period, an empty second detail and no paragraphs.
  resume::Entry past = resume::entry_of(
      EntryKind::position, resume::between(Date{1998, 6}, Date{2003, 0}), "Dispatcher");
  past.details = {"Lakeside Transport, 1 Main St.", ""};
  experience.blocks.emplace_back(past);
  d.sections.push_back(experience);

  resume::Section accomplishments{SectionKind::accomplishments, "ACCOMPLISHMENTS", {}};
  accomplishments.blocks.emplace_back(
      resume::Bullet{{{"Cut empty miles by 18% with a new routing plan.", "Saved $240,000."}}});
  // Left as it is, "1. " at the start of a line would begin a numbered list in Markdown.
  accomplishments.blocks.emplace_back(resume::Bullet{{{"1. Trained 25 new couriers a year."}}});
  d.sections.push_back(accomplishments);

  resume::Section references{SectionKind::references, "REFERENCES", {}};
  // The empty braces leave the entry without a period.
  resume::Entry reference =
      resume::entry_of(EntryKind::reference, {}, "Dana Reyes, Director of Operations");
  reference.details = {"Prairie Freight Co.", "(217) 555-0111x0007"};
  references.blocks.emplace_back(reference);
  d.sections.push_back(references);

  d.skills = {{"STAFF TRAINING", 279}, {"COORDINATING", 12}};
  return d;
}

}  // namespace vocato::output::test
