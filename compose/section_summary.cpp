#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "common/text.h"
#include "compose/field_entry.h"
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

void show_skills_table(Composition& c, const std::vector<RankedEntry>& ranked, int candidates) {
  Toolkit& tk = c.ctx.toolkit;
  tk.clear_screen();
  tk.print_at(2, 10, "Which skills do you want to include in the summary?");
  tk.print_at(4, 2, "....... SKILL ......... YR MO P/S ............ SKILL ......... YR MO P/S.",
              Role::data);
  for (int q = 1; q <= candidates; ++q) {
    const RankedEntry& entry = ranked[ranked.size() - static_cast<std::size_t>(q)];
    const int col = q <= table_rows ? 1 : 40;
    const int row = q <= table_rows ? 4 + q : q - 8;
    tk.print_at(row, col, number_text(q) + ".", Role::current, LineEnd::no);
    tk.print_at(row, col + 4, skill_name(c, c.tally[entry.row]), Role::current, LineEnd::no);
    tk.print_at(row, col + 25,
                number_text(entry.total_months / 12) + "  " + number_text(entry.total_months % 12),
                Role::current, LineEnd::no);
    tk.print_at(row, col + 32, number_text(entry.ps_code), Role::current, LineEnd::no);
  }
  tk.print_at(17, 4, "* P/S CODE: 4 - Prim. Only | 3 - Prim. Dominance | 2 - Second. Dominance");
  tk.print_at(19, 5, "Please select by number the top 3 skills to display on the summary...");
}

// The number a two-character field holds, 0 when it holds none.
int field_number(std::string_view field) {
  const auto first = field.find_first_not_of(' ');
  const auto last = field.find_last_not_of(' ');
  if (first == std::string_view::npos) return 0;
  const std::string_view digits = field.substr(first, last - first + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc{} && end == digits.data() + digits.size() ? number : 0;
}

// Three different numbers from 1 to `candidates`, or nullopt.
std::optional<std::array<int, 3>> chosen_numbers(const std::vector<std::string>& values,
                                                 int candidates) {
  std::array<int, 3> chosen{};
  std::set<int> seen;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    chosen[i] = i < values.size() ? field_number(values[i]) : 0;
    if (chosen[i] < 1 || chosen[i] > candidates || !seen.insert(chosen[i]).second)
      return std::nullopt;
  }
  return chosen;
}

// The user picks the summary's three skills from the candidates by number.
void choose_summary_skills(Composition& c, std::vector<RankedEntry>& ranked, int candidates) {
  Toolkit& tk = c.ctx.toolkit;
  show_skills_table(c, ranked, candidates);
  static const auto places = *parse_field_layout("022019022022022025LASTXX");
  FieldEntryRules rules;
  rules.end_ends_form = true;
  rules.on_leave = [&](std::size_t field, std::vector<std::string>& values) {
    return refuse_duplicate(tk, places, field, values, false);
  };
  for (;;) {
    tk.print_at(20, 10, "SKILL #:", Role::current, LineEnd::no);
    const auto values = field_entry(tk, places, rules);
    if (const auto chosen = chosen_numbers(values, candidates)) {
      put_chosen_on_top(ranked, candidates, *chosen);
      return;
    }
    tk.print_at(22, 34, "INVALID SKILLS", Role::emphasis, LineEnd::no);
    tk.beep();
    tk.wait_any_key(23);
    tk.clear_row(22);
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
