#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// The composed résumé as one value: what the person's history says, in the
// order and with the headings the chosen format gives it. RESTEXT.DAT and
// every exported file are renderings of it. Texts are in the PC character
// set, as the person's files keep them, without trailing blanks.
namespace vocato::resume {

// A date as the person typed it: the year in four digits (0: none) and the
// month when one was typed (0: the year alone).
struct Date {
  int year = 0;
  int month = 0;

  bool empty() const { return year == 0; }
  friend bool operator==(const Date&, const Date&) = default;
};

// When an entry was: one date (`from`), a period from `from` to `to` (an
// end the person left blank is an empty `to`), or a period that goes on to
// the present.
struct Period {
  Date from;
  Date to;
  bool ranged = false;   // a period, not one date
  bool ongoing = false;  // a period to the present

  bool is_period() const { return ranged || ongoing; }
  friend bool operator==(const Period&, const Period&) = default;
};

// One date; a period; a period to the present.
inline Period on(Date date) {
  Period when;
  when.from = date;
  return when;
}
inline Period between(Date from, Date to) {
  Period when = on(from);
  when.to = to;
  when.ranged = true;
  return when;
}
inline Period since(Date from) {
  Period when = on(from);
  when.ranged = true;
  when.ongoing = true;
  return when;
}

struct Phone {
  std::string label;   // "Home", "Office"
  std::string number;  // "(217) 555-0123x0042"
  friend bool operator==(const Phone&, const Phone&) = default;
};

// The top of the résumé: who it is and how to reach them.
struct Header {
  std::string name;  // as typed; each rendering chooses its capitals
  std::string street;
  std::string city;
  std::string state;
  std::string postal_code;  // "62701-1234"
  std::vector<Phone> phones;
  std::string email;
  std::string web;
  friend bool operator==(const Header&, const Header&) = default;
};

// Running text as the forms keep it: one piece per typed line. Renderings
// that wrap for their own width join the pieces with single spaces; the
// résumé text file keeps one line (or more) per piece. A piece may be empty.
struct Paragraph {
  std::vector<std::string> pieces;

  // The pieces that hold text, joined with single spaces.
  std::string joined() const;
  friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

// What an entry records, which fixes how the résumé text file lays it out.
enum class EntryKind {
  degree,               // a post-high-school degree: year, degree, school, field of study
  high_school,          // graduation, equivalency, or attendance
  dated_item,           // an award, a course of training, a license
  position,             // the present or a former position
  concurrent_position,  // a position held beside the present one
  additional_position,  // an earlier position told in one line
  listed_item,          // a publication, a presentation, a civic activity
  reference,            // a person to ask about the job seeker
};

// One entry of a section: its date or period, its title line, the lines
// under it and its running text. `parts` are the title line's columns where
// an entry has them (a degree: degree, school, field of study).
struct Entry {
  EntryKind kind = EntryKind::listed_item;
  Period when;
  std::string title;
  std::vector<std::string> parts;
  std::vector<std::string> details;  // may hold empty lines, which renderings skip
  std::vector<Paragraph> paragraphs;
  // False for the parts of a position whose first page is missing: the
  // entry then has no date and title line of its own.
  bool titled = true;
  friend bool operator==(const Entry&, const Entry&) = default;
};

inline Entry entry_of(EntryKind kind, Period when, std::string title) {
  Entry entry;
  entry.kind = kind;
  entry.when = when;
  entry.title = std::move(title);
  return entry;
}

// A heading inside a section ("Academic Awards", "Concurrent Positions").
struct Subheading {
  std::string text;
  friend bool operator==(const Subheading&, const Subheading&) = default;
};

// An item of a list: an accomplishment.
struct Bullet {
  Paragraph text;
  friend bool operator==(const Bullet&, const Bullet&) = default;
};

using Block = std::variant<Paragraph, Subheading, Entry, Bullet>;

// Which section it is, for renderings that lay each out as the résumé text
// file always has.
enum class SectionKind {
  objective,
  summary,
  education,
  training,  // specialized training as a section of its own, without EDUCATION
  licenses,  // likewise
  experience,
  accomplishments,
  publications,  // publications, presentations, or both
  civic,
  references,
  references_on_request,  // no heading: the one line offering references
};

struct Section {
  SectionKind kind = SectionKind::summary;
  std::string heading;  // in capitals, without its colon; empty for no heading
  std::vector<Block> blocks;
  friend bool operator==(const Section&, const Section&) = default;
};

// A skill of the person's tally, for renderings that list the skills.
struct Skill {
  std::string name;
  int months = 0;
  friend bool operator==(const Skill&, const Skill&) = default;
};

struct Document {
  std::string format_title;  // "STANDARD RESUME FORMAT"
  Header header;
  std::vector<Section> sections;
  std::vector<Skill> skills;  // the most months first
  // What composition told the user on the way, each notice as its lines.
  std::vector<std::vector<std::string>> notices;
  friend bool operator==(const Document&, const Document&) = default;
};

}  // namespace vocato::resume
