/*
 * Turns the parts of a résumé document into UTF-8 words: periods, contact details, entry titles
 * and text, and headings. Stored text is in PC characters and passes through utf8_of, except the
 * name, which is converted and capitalised one character at a time. Empty parts are left out along
 * with their separators.
 */
#include "output/document_words.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace vocato::output {

namespace {

// The capital of a Unicode letter the PC character set holds.
char32_t capital_of(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  // These capitals lie 0x20 below their small letters: é, 0xE9, gives É, 0xC9. 0xF7 is the
  // division sign and has no capital.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à … þ
  if (c == 0xFF) return 0x178;                               // ÿ
  return c;
}

std::string two_digits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string date_words(const resume::Date& date) {
  if (date.empty()) return {};
  const std::string year = std::to_string(date.year);
  // Month 0 means that only the year is known; month 3 of 1985 gives "03/1985".
  return date.month == 0 ? year : two_digits(date.month) + "/" + year;
}

void add_if_any(std::vector<std::string>& lines, const std::string& line) {
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::string utf8_of(std::string_view pc_text) {
  return platform::cp437_printable_to_utf8(pc_text);
}

std::string name_in_capitals(std::string_view pc_name) {
  std::string out;
  for (const char c : pc_name) {
    platform::append_utf8(out,
                          capital_of(platform::cp437_to_unicode(static_cast<std::uint8_t>(c))));
  }
  return out;
}

std::string period_words(const resume::Period& when) {
  std::string from = date_words(when.from);
  if (!when.is_period()) return from;
  std::string to = when.ongoing ? "Present" : date_words(when.to);
  // A missing end takes the dash with it; with both, the result is like "03/1985 - Present".
  if (from.empty()) return to;
  if (to.empty()) return from;
  return from + " - " + to;
}

std::vector<std::string> contact_pieces(const resume::Header& header) {
  std::vector<std::string> pieces;
  std::string address = header.street;
  std::string place = header.city;
  // Each separator depends on what is already there: "Salem", "OR" and "97301" give "Salem, OR
  // 97301", but without a city the state stands first with no comma.
  if (!header.state.empty()) place += (place.empty() ? "" : ", ") + header.state;
  if (!header.postal_code.empty()) place += (place.empty() ? "" : " ") + header.postal_code;
  if (!place.empty()) address += (address.empty() ? "" : ", ") + place;
  add_if_any(pieces, utf8_of(address));
  for (const resume::Phone& phone : header.phones) {
    pieces.push_back(utf8_of(phone.label + ": " + phone.number));
  }
  add_if_any(pieces, utf8_of(header.email));
  add_if_any(pieces, utf8_of(header.web));
  return pieces;
}

EntryWords entry_words(const resume::Entry& entry) {
  EntryWords words;
  words.when = period_words(entry.when);
  if (entry.kind == resume::EntryKind::degree) {
    std::string title;
    // A degree's title is made from its parts, with empty ones skipped, and entry.title is not
    // used.
    for (const std::string& part : entry.parts) {
      if (!part.empty()) title += (title.empty() ? "" : ", ") + part;
    }
    words.title = utf8_of(title);
  } else {
    words.title = utf8_of(entry.title);
  }
  for (const std::string& line : entry.details) add_if_any(words.lines, utf8_of(line));
  for (const resume::Paragraph& paragraph : entry.paragraphs) {
    add_if_any(words.paragraphs, utf8_of(paragraph.joined()));
  }
  return words;
}

std::string heading_words(const resume::Section& section) {
  return utf8_of(section.heading);
}

}  // namespace vocato::output
