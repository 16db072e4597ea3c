#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vocato::compose {

enum class ObjectiveHeading { career, job };

// A candidate for the summary's three skills, as the choice shows it.
struct SkillCandidate {
  std::string name;
  int total_months = 0;
  int ps_code = 0;
};

// What composition asks the user and tells them on the way: on the screen
// in CVBUILD, or answered with the documented defaults where no one is
// asked (the résumé command).
class CompositionDialog {
 public:
  virtual ~CompositionDialog() = default;

  // A notice of something left out. `clear`: the first notice of a
  // composition clears the screen first.
  virtual void notice(const std::vector<std::string>& lines, bool clear) = 0;
  virtual ObjectiveHeading objective_heading() = 0;
  // The numbers (1 to the count, the best first) of the three candidates
  // the summary names; nullopt keeps the best three.
  virtual std::optional<std::array<int, 3>> summary_skills(
      const std::vector<SkillCandidate>& candidates) = 0;
  // Without post-secondary education: whether the high-school entries go
  // in; `shown` is the last line they give.
  virtual bool include_high_school(std::string_view shown) = 0;
  // Without references: whether the résumé offers them on request.
  virtual bool references_on_request() = 0;
  // No present or no former position ("PRESENT POSITION "): composition
  // goes on without it, unless the dialog ends it (CVBUILD's "Exit to Menu"
  // hands over to the main menu).
  virtual void position_missing(std::string_view subject) = 0;
};

// The answers where no one is asked: the objective heading given, the best
// three skills, the high-school entries in when there is no other
// education, references on request when there are none, and a missing
// position left out. Notices are left to the document, which keeps them.
class DefaultAnswers : public CompositionDialog {
 public:
  explicit DefaultAnswers(ObjectiveHeading heading = ObjectiveHeading::career)
      : heading_(heading) {}

  void notice(const std::vector<std::string>&, bool) override {}
  ObjectiveHeading objective_heading() override { return heading_; }
  std::optional<std::array<int, 3>> summary_skills(const std::vector<SkillCandidate>&) override {
    return std::nullopt;
  }
  bool include_high_school(std::string_view) override { return true; }
  bool references_on_request() override { return true; }
  void position_missing(std::string_view) override {}

 private:
  ObjectiveHeading heading_;
};

}  // namespace vocato::compose
