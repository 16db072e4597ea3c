/*
 * Turns a job ad into skills to target and skills that are missing. The ad is brought to the PC
 * set, cut into capital words and walked once against the skill names, which are cut by the same
 * function so that both sides compare alike. The counts run parallel to the caller's skill vector,
 * and that shared index carries a match back to its skill. choose_from_job_ad then splits the
 * named skills by tally membership, ranks them and cuts the chosen ones to chosen_count.
 */
#include "compose/job_ad_skills.h"

#include <algorithm>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/utf8.h"
#include "records/letter_case.h"

namespace vocato::compose {

namespace {

constexpr std::size_t chosen_count = 3;

// Bytes from 128 up count as letters, so an accented PC-set letter does not split its word. The
// text must have been through pc_text_of first, or the bytes of a UTF-8 dash would join the words
// beside it.
bool is_word_byte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 128;
}

// The words of a PC-set text in capitals; everything else separates them.
std::vector<std::string> words_of(std::string text) {
  to_upper(text);
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (is_word_byte(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is emptied before the next word
      // starts.
      word.clear();
    }
  }
  // A word that ends with the text has no separator after it to store it.
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

struct Pattern {
  std::vector<std::string> words;
  std::size_t skill = 0;  // index into the skills
};

bool matches_at(const std::vector<std::string>& ad, std::size_t at, const Pattern& pattern) {
  // Keeps std::equal inside the ad: a two-word name at index 5 of a six-word ad would need index
  // 6.
  if (at + pattern.words.size() > ad.size()) return false;
  return std::equal(pattern.words.begin(), pattern.words.end(), ad.begin() + static_cast<long>(at));
}

// How often each skill is named: at every word of the ad the longest name
// that starts there is counted and its words are passed over.
std::vector<int> occurrences_in(const std::vector<std::string>& ad,
                                const std::vector<AdSkill>& skills) {
  std::unordered_map<std::string, std::vector<Pattern>> by_first_word;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    Pattern pattern{words_of(skills[i].name), i};
    // A name without any word byte has no first word to be filed under, and front() needs one.
    if (pattern.words.empty()) continue;
    by_first_word[pattern.words.front()].push_back(std::move(pattern));
  }
  for (auto& [first, patterns] : by_first_word) {
    // Longest first, so the first match found below is the longest. Names of equal length keep the
    // order of the skills, so of two skills with the same words the earlier one gets the count.
    std::stable_sort(patterns.begin(), patterns.end(), [](const Pattern& a, const Pattern& b) {
      return a.words.size() > b.words.size();
    });
  }
  std::vector<int> counts(skills.size(), 0);
  for (std::size_t at = 0; at < ad.size();) {
    const auto found = by_first_word.find(ad[at]);
    std::size_t step = 1;
    if (found != by_first_word.end()) {
      for (const Pattern& pattern : found->second) {
        if (!matches_at(ad, at, pattern)) continue;
        ++counts[pattern.skill];
        // After PROJECT MANAGEMENT the step is 2, so the MANAGEMENT inside it is not counted
        // again.
        step = pattern.words.size();
        break;
      }
    }
    at += step;
  }
  return counts;
}

}  // namespace

std::string pc_text_of(std::string_view text) {
  std::string pc;
  pc.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 128) {
      pc += static_cast<char>(c);
      ++at;
      continue;
    }
    const std::optional<platform::Utf8Character> decoded = platform::decode_utf8(text.substr(at));
    // One invalid sequence discards what was converted so far and returns the whole text
    // unchanged, so the result is never a mix of both readings.
    if (!decoded) return std::string(text);  // not UTF-8: the PC set already
    pc += static_cast<char>(platform::cp437_from_unicode(decoded->code).value_or(' '));
    at += decoded->length;
  }
  return pc;
}

AdChoice choose_from_job_ad(std::string_view ad, const std::vector<AdSkill>& skills) {
  // Measured in bytes as received, before any conversion; an ad of exactly 1048576 bytes still
  // passes.
  if (ad.size() > job_ad_limit) {
    throw JobAdRefused("the job ad is larger than 1 MiB", {});
  }
  const std::vector<int> counts = occurrences_in(words_of(pc_text_of(ad)), skills);
  AdChoice choice;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (counts[i] == 0) continue;
    (skills[i].in_tally ? choice.chosen : choice.gaps).push_back({skills[i], counts[i]});
  }
  std::sort(choice.chosen.begin(), choice.chosen.end(), [](const AdMatch& a, const AdMatch& b) {
    if (a.occurrences != b.occurrences) return a.occurrences > b.occurrences;
    if (a.skill.total_months != b.skill.total_months)
      return a.skill.total_months > b.skill.total_months;
    return a.skill.rank < b.skill.rank;
  });
  // Gaps have no months or rank to compare, so equal counts keep the order of the skills.
  std::stable_sort(choice.gaps.begin(), choice.gaps.end(), [](const AdMatch& a, const AdMatch& b) {
    return a.occurrences > b.occurrences;
  });
  if (choice.chosen.empty()) {
    throw JobAdRefused("the job ad names no skill of the person's history", std::move(choice.gaps));
  }
  // Cut only after sorting, so the three best remain; the gaps are left at full length.
  if (choice.chosen.size() > chosen_count) choice.chosen.resize(chosen_count);
  return choice;
}

}  // namespace vocato::compose
