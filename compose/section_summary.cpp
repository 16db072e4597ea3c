#include <algorithm>

#include "compose/section_writers.h"
#include "compose/skill_ranking.h"
#include "compose/summary_sentence.h"

namespace vocato::compose {

namespace {

// The skills table holds two columns of twelve.
constexpr int table_rows = 12;
constexpr int table_capacity = 2 * table_rows;

std::string skill_name(const Composition& c, const history::TallyRow& row) {
  return row.skill_ref == 0 ? "** INVALID  SKILL **" : c.skills.name_at(row.skill_ref);
}

// The user (or the defaults) picks the summary's three skills among the
// candidates, numbered from the best.
void choose_summary_skills(Composition& c, std::vector<RankedEntry>& ranked, int candidates) {
  std::vector<SkillCandidate> shown;
  for (int q = 1; q <= candidates; ++q) {
    const RankedEntry& entry = ranked[ranked.size() - static_cast<std::size_t>(q)];
    shown.push_back({skill_name(c, c.tally[entry.row]), entry.total_months, entry.ps_code});
  }
  if (const auto chosen = c.dialog.summary_skills(shown)) {
    put_chosen_on_top(ranked, candidates, *chosen);
  }
}

void write_sentence(Composition& c, int top_total_months, const std::vector<ListedSkill>& listed) {
  const auto sentence = summary_sentence(top_total_months, listed);
  // A person without skills gets no sentence: there is nothing to name.
  if (!sentence) {
    c.notice({"ATTENTION: No SKILLS on record.", "           Section Deleted from Resume"});
    return;
  }
  c.resume.begin_section(resume::SectionKind::summary, "SUMMARY");
  c.resume.add(resume::Paragraph{{*sentence}});
}

void write_ranked_summary(Composition& c) {
  std::vector<RankedEntry> ranked = rank_skills(c.tally);
  const int candidates = std::min(candidate_count(ranked), table_capacity);
  if (candidates > 3) choose_summary_skills(c, ranked, candidates);
  // The best three, down to the first skill no table holds.
  std::vector<ListedSkill> listed;
  for (std::size_t k = ranked.size(); k > 0 && listed.size() < 3; --k) {
    const history::TallyRow& row = c.tally[ranked[k - 1].row];
    if (row.skill_ref == 0) break;
    listed.push_back({skill_name(c, row), &row});
  }
  write_sentence(c, ranked.empty() ? 0 : ranked.back().total_months, listed);
}

// The targeted rows, the most months first.
void write_targeted_summary(Composition& c) {
  std::vector<ListedSkill> listed;
  for (auto row = c.tally.rbegin(); row != c.tally.rend(); ++row) {
    if (row->skill_ref != 0) listed.push_back({skill_name(c, *row), &*row});
  }
  write_sentence(c, c.tally.empty() ? 0 : c.tally.back().total_months, listed);
}

}  // namespace

void write_summary(Composition& c) {
  if (c.filter.on()) {
    write_targeted_summary(c);
  } else {
    write_ranked_summary(c);
  }
}

}  // namespace vocato::compose
