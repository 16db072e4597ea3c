#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/resume_document.h"

namespace vocato::compose {

// Builds the résumé document section by section. A heading or sub-heading
// is kept back until a block comes under it, so one whose entries were all
// left out (by the targeted skills, or for want of any) is never written.
class ResumeBuilder {
 public:
  explicit ResumeBuilder(resume::Header header) { document_.header = std::move(header); }

  // Starts a section; it joins the document with its first block.
  void begin_section(resume::SectionKind kind, std::string heading);
  // A sub-heading for the blocks after it; one with no block under it (the
  // next sub-heading or section comes first) is dropped.
  void subheading(std::string text);
  void add(resume::Block block);
  // A notice composition showed the user.
  void note(std::vector<std::string> lines) { document_.notices.push_back(std::move(lines)); }

  const resume::Document& document() const { return document_; }
  resume::Document take() { return std::move(document_); }

 private:
  resume::Document document_;
  std::optional<resume::Section> pending_section_;
  std::optional<std::string> pending_subheading_;
};

}  // namespace vocato::compose
