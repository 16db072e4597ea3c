/*
 * Holds the table of résumé formats, each row joining its menu data to a list of sections and
 * their writer functions. The composer calls those writers through the row it is given, so a
 * format's content is decided by its row and not by code of its own.
 */
#include "compose/resume_formats.h"

#include <array>

#include "compose/section_writers.h"

namespace vocato::compose {

namespace {

// A section's place here is its number in compose_resume, counted from 1: Education is 3 in this
// table and 5 in the next, so moving a row changes what a given order means.
constexpr std::array<ResumeSection, 7> standard_sections{{
    {"Job/Career Objective", write_objective},
    {"Summary", write_summary},
    {"Education", write_education},
    {"Experience", write_experience},
    {"Publications and Presentations", write_publications_and_presentations},
    {"Civic and Professional Activities", write_civic_activities},
    {"References", write_references},
}};

constexpr std::array<ResumeSection, 8> accomplishments_sections{{
    {"Job/Career Objective", write_objective},
    {"Summary", write_summary},
    {"Accomplishments", write_accomplishments},
    {"Experience", write_experience},
    {"Education", write_education},
    {"Publications and Presentations", write_publications_and_presentations},
    {"Civic and Professional Activities", write_civic_activities},
    {"References", write_references},
}};

// The array's size is deduced from its rows. Each `sections` is a span that refers to an array
// above without copying it, so those arrays must live as long as this table.
constexpr std::array formats{
    ResumeFormat{.menu_label = "Standard (Chronology)",
                 .hot_letter = 'S',
                 .title = "STANDARD RESUME FORMAT",
                 .sections = standard_sections,
                 .targeted = false,
                 .help_page = 1},
    ResumeFormat{.menu_label = "Accomplishments",
                 .hot_letter = 'A',
                 .title = "ACCOMPLISHMENTS RESUME FORMAT",
                 .sections = accomplishments_sections,
                 .targeted = false,
                 .help_page = 2},
    // The targeted format offers the same sections; its composition speaks
    // of the targeted skills only.
    ResumeFormat{.menu_label = "Targeted Skills",
                 .hot_letter = 'T',
                 .title = "TARGETED RESUME FORMAT",
                 .sections = accomplishments_sections,
                 .targeted = true,
                 .help_page = 3},
};

}  // namespace

// The span views a table with static storage, so callers may keep it, and references to its rows,
// for the whole run.
std::span<const ResumeFormat> resume_formats() {
  return formats;
}

}  // namespace vocato::compose
