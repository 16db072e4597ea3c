#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vocato::compose {

// The largest job ad read: an ad is a page or two, never more than this.
inline constexpr std::size_t job_ad_limit = std::size_t{1024} * 1024;

// A skill of the person's working table, as the ad is searched for it.
struct AdSkill {
  std::string name;    // as stored: PC set, upper case
  long reference = 0;  // its TMP.SKL record
  bool in_tally = false;
  int total_months = 0;  // of the person's experience, when in the tally
  int rank = 0;          // its place in the tally, from 1
};

struct AdMatch {
  AdSkill skill;
  int occurrences = 0;
};

// What the ad chose: up to three skills of the tally, the most named first,
// and the skills the ad names that the person's history lacks.
struct AdChoice {
  std::vector<AdMatch> chosen;
  std::vector<AdMatch> gaps;
};

// The ad cannot be used: too large, or it names no skill of the tally (the
// gaps are then still listed).
class JobAdRefused : public std::runtime_error {
 public:
  JobAdRefused(const std::string& what, std::vector<AdMatch> gaps)
      : std::runtime_error(what), gaps_(std::move(gaps)) {}
  const std::vector<AdMatch>& gaps() const { return gaps_; }

 private:
  std::vector<AdMatch> gaps_;
};

// `text` in the PC set: UTF-8 converted (a character the set lacks becomes
// a blank), anything that is not valid UTF-8 taken as PC-set bytes already.
std::string pc_text_of(std::string_view text);

// Finds each skill's name in the ad (PC set or UTF-8), case-insensitive, as
// whole words, an ad's line breaks and punctuation read as spaces; where
// names overlap the longest one starting first is counted. The three tally
// skills named most are chosen, ties going to more months, then to the
// better rank.
AdChoice choose_from_job_ad(std::string_view ad, const std::vector<AdSkill>& skills);

}  // namespace vocato::compose
