#include "compose/resume_formats.h"

#include <array>

#include "compose/section_writers.h"

namespace vocato::compose {

namespace {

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

constexpr std::array<ResumeFormat, format_count> formats{{
    {1, "STANDARD RESUME FORMAT", standard_sections},
    {2, "ACCOMPLISHMENTS RESUME FORMAT", accomplishments_sections},
    // The targeted format offers the same sections; its composition speaks
    // of the targeted skills only.
    {3, "TARGETED RESUME FORMAT", accomplishments_sections},
}};

}  // namespace

const ResumeFormat& resume_format(int number) {
  return formats.at(static_cast<std::size_t>(number - 1));
}

}  // namespace vocato::compose
