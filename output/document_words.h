#pragma once

#include <string>
#include <vector>

#include "common/resume_document.h"

// What every exported rendering of the résumé (plain text, Markdown, HTML,
// PDF) says, in UTF-8 and in the same words, so that they never disagree;
// each rendering only lays the words out.
namespace vocato::output {

// PC text as UTF-8.
std::string utf8_of(std::string_view pc_text);
// The name in capitals, accented letters included ("ELENA M. RAMÍREZ").
std::string name_in_capitals(std::string_view pc_name);

// "03/2021 - Present", "1998 - 2003", "2002": the month where the person
// typed one; empty when the entry has no date.
std::string period_words(const resume::Period& when);

// The contact details, each as one piece: the address, the telephones,
// the e-mail and the web address.
std::vector<std::string> contact_pieces(const resume::Header& header);

// An entry's words: its date, its title line, the lines under it and its
// running text, without empty lines.
struct EntryWords {
  std::string when;
  std::string title;
  std::vector<std::string> lines;
  std::vector<std::string> paragraphs;
};
EntryWords entry_words(const resume::Entry& entry);

// A section heading as the renderings show it (capitals, no colon).
std::string heading_words(const resume::Section& section);

}  // namespace vocato::output
