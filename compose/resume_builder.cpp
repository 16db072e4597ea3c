/*
 * Holds a heading and a sub-heading back and writes them out when the first block under them
 * arrives.
 */
#include "compose/resume_builder.h"

namespace vocato::compose {

void ResumeBuilder::begin_section(resume::SectionKind kind, std::string heading) {
  pending_section_ = resume::Section{kind, std::move(heading), {}};
  // A sub-heading still waiting belongs to the section before and would otherwise appear under the
  // new one.
  pending_subheading_.reset();
}

void ResumeBuilder::subheading(std::string text) {
  pending_subheading_ = std::move(text);
}

void ResumeBuilder::add(resume::Block block) {
  // The section goes in first, because the sub-heading is added to the last section's blocks.
  if (pending_section_) {
    document_.sections.push_back(std::move(*pending_section_));
    pending_section_.reset();
  }
  if (document_.sections.empty()) return;  // a block outside any section has no place
  auto& blocks = document_.sections.back().blocks;
  if (pending_subheading_) {
    blocks.emplace_back(resume::Subheading{std::move(*pending_subheading_)});
    pending_subheading_.reset();
  }
  blocks.push_back(std::move(block));
}

}  // namespace vocato::compose
