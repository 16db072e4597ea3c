#pragma once

#include "common/program.h"
#include "compose/composition_dialog.h"

namespace vocato::compose {

// CVBUILD's questions and notices on the screen: notices at the cursor,
// the first one of a composition clearing the screen, each question in the
// place and words it has always had.
class ScreenDialog : public CompositionDialog {
 public:
  explicit ScreenDialog(ProgramContext& ctx) : ctx_(ctx) {}

  void notice(const std::vector<std::string>& lines, bool clear) override;
  ObjectiveHeading objective_heading() override;
  std::optional<std::array<int, 3>> summary_skills(
      const std::vector<SkillCandidate>& candidates) override;
  bool include_high_school(std::string_view shown) override;
  bool references_on_request() override;
  void position_missing(std::string_view subject) override;

 private:
  // Starts a notice or question: the first one of a composition clears the
  // screen, unless `clear` is off; each starts at column 1 of a line of its
  // own.
  void begin_notices(bool clear);
  void show_skills_table(const std::vector<SkillCandidate>& candidates);

  ProgramContext& ctx_;
  bool notice_shown_ = false;
};

}  // namespace vocato::compose
