/*
 * Builds one English sentence from left to right: the length of experience, an optional education
 * or training phrase, the skill names, then the extra phrases and a full stop. Each helper returns
 * or adds its own blanks, so the parts join without further spacing. Marks are read through the
 * row pointers of the listed skills, and a null row simply adds no phrase.
 */
#include "compose/summary_sentence.h"

#include <array>
#include <string_view>

namespace vocato::compose {

namespace {

// "More than " for years and months, the number and its unit. The number is
// running text: no blank before it, as a printed number has.
std::string experience_length(int total_months) {
  // 13 months give 1 year and 1 month over, so "More than 1 year"; 12 leave nothing over and drop
  // the prefix.
  const int years = total_months / 12;
  const int months = total_months % 12;
  std::string text = years > 0 && months > 0 ? "More than " : "";
  text += std::to_string(years > 0 ? years : months);
  text += years == 1 ? " year " : years > 1 ? " years " : " months ";
  return text + "of experience ";
}

bool any_marked(const std::vector<ListedSkill>& listed, char history::TallyRow::*mark) {
  for (const ListedSkill& skill : listed) {
    if (skill.row != nullptr && skill.row->*mark == 'Y') return true;
  }
  return false;
}

// " including " and the phrases of the five slots: supervision (or
// management, which takes its place), awards, publications, presentations.
std::string extra_phrases(const std::vector<ListedSkill>& listed) {
  std::array<std::string_view, 5> slots{};
  for (const ListedSkill& skill : listed) {
    if (skill.row == nullptr) continue;
    if (skill.row->supervision_mark == 'S') slots[0] = "supervision";
    if (skill.row->supervision_mark == 'M') slots[1] = "management";
    if (skill.row->award_mark == 'Y') slots[2] = "awards";
    if (skill.row->publication_mark == 'Y') slots[3] = "publications";
    if (skill.row->presentation_mark == 'Y') slots[4] = "presentations";
  }
  int remaining = 0;
  for (const auto slot : slots) remaining += slot.empty() ? 0 : 1;
  // Supervision and management share one place in the text, so the pair counts once; the next line
  // lets management overwrite slot 0, and the output loop skips slot 1.
  if (!slots[0].empty() && !slots[1].empty()) --remaining;
  if (!slots[1].empty()) slots[0] = slots[1];
  if (remaining == 0) return {};
  std::string text = " including ";
  for (const std::size_t slot : {0u, 2u, 3u, 4u}) {
    if (remaining == 0) break;
    if (slots[slot].empty()) continue;
    text += slots[slot];
    // The count still includes the phrase just written: 2 means exactly one follows. Three phrases
    // come out as "management, publications and presentations".
    if (remaining == 2) text += " and ";
    if (remaining > 2) text += ", ";
    --remaining;
  }
  return text;
}

}  // namespace

std::optional<std::string> summary_sentence(int top_total_months,
                                            const std::vector<ListedSkill>& listed) {
  if (listed.empty()) return std::nullopt;
  std::string text = experience_length(top_total_months);
  // Education is tested first, so training is named only when no listed skill has an education
  // mark.
  if (any_marked(listed, &history::TallyRow::education_mark)) {
    text += "and education in ";
  } else if (any_marked(listed, &history::TallyRow::training_mark)) {
    text += "and training in ";
  } else {
    text += "in ";
  }
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (i > 0) text += i + 1 == listed.size() ? " and " : ", ";
    text += listed[i].name;
  }
  return text + extra_phrases(listed) + ".";
}

}  // namespace vocato::compose
