#include "history/skill_tally.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "records/dates.h"

namespace vocato::history {

namespace {

using records::month_count;

class TallyBuilder {
 public:
  explicit TallyBuilder(const SkillLookup& record_of_code) : record_of_code_(record_of_code) {}

  TallyRow& row_of(std::int16_t code) {
    const long ref = record_of_code_(code);
    const auto found = std::find_if(tally_.begin(), tally_.end(),
                                    [ref](const TallyRow& row) { return row.skill_ref == ref; });
    if (found != tally_.end()) return *found;
    TallyRow& row = tally_.emplace_back();
    row.skill_ref = ref;
    return row;
  }

  SkillTally finish() {
    for (TallyRow& row : tally_) {
      row.ps_code = ps_code_of(row.primary_months, row.secondary_months);
      row.total_months = row.primary_months + row.secondary_months;
    }
    return std::move(tally_);
  }

 private:
  const SkillLookup& record_of_code_;
  SkillTally tally_;
};

// Adds the months of a period from s to e (d months long) that the span
// has not counted yet, and widens the span.
void merge_period(int& months, MonthSpan& span, int s, int e, int d) {
  if (s >= span.first && e <= span.last) return;
  if (e == span.last) {
    months += std::abs(s - span.first);
    if (s < span.first) span.first = s;
  } else if (s < span.first && e > span.first) {
    months += span.first + d - e;
    span.first = s;
  } else {
    months += d;
    span = {s, e};
  }
}

// A period of one position with its length in months.
struct Period {
  int s = 0;
  int e = 0;
  int d = 0;
};

void count_period(TallyRow& row, bool primary, const Period& period) {
  int& months = primary ? row.primary_months : row.secondary_months;
  MonthSpan& span = primary ? row.primary_span : row.secondary_span;
  merge_period(months, span, period.s, period.e, period.d);
}

// How much a supervision mark says: none known, none, supervised others,
// managed others.
int supervision_level(char mark) {
  return mark == 'M' ? 3 : mark == 'S' ? 2 : mark == 'N' ? 1 : 0;
}

// A skill's marks take the strongest supervision and the greatest training
// mark over all the positions that used it.
void apply_marks(TallyRow& row, std::uint8_t supervision, std::uint8_t training) {
  if (supervision > ' ') {
    const char mark = supervision == '1'   ? 'N'
                      : supervision == '2' ? 'S'
                      : supervision == '3' ? 'M'
                                           : ' ';
    if (supervision_level(mark) > supervision_level(row.supervision_mark)) {
      row.supervision_mark = mark;
    }
  }
  if (training > static_cast<unsigned char>(row.training_mark)) {
    row.training_mark = static_cast<char>(training);
  }
}

// The period of a position from `from` to `to`, or none when a date is
// blank or the dates run backwards (a damaged summary).
std::optional<Period> period_between(std::int16_t from, std::int16_t to) {
  const auto months = records::duration_months(from, to);
  if (!months || *months < 0) return std::nullopt;
  return Period{month_count(from), month_count(to), *months};
}

}  // namespace

int ps_code_of(int primary_months, int secondary_months) {
  if (primary_months == 0) return 1;
  if (primary_months < secondary_months) return 2;
  if (secondary_months == 0) return 4;
  return 3;
}

int count_marked(const SkillTally& tally, char TallyRow::*mark) {
  return static_cast<int>(std::count_if(tally.begin(), tally.end(),
                                        [mark](const TallyRow& row) { return row.*mark == 'Y'; }));
}

SkillTally tally_skills(const records::HeaderRecord& header, std::int16_t today,
                        const SkillLookup& record_of_code) {
  TallyBuilder builder(record_of_code);
  using records::HeaderRecord;
  using records::PositionSlot;

  for (int k = 1; k <= HeaderRecord::position_slots.count; ++k) {
    const PositionSlot slot = header.position_slot(k);
    // The present position has no end date: it counts from its start to
    // today. Past positions count their stored duration.
    std::optional<Period> period;
    if (k == 1) {
      period = period_between(header.present_start_date(), today);
    } else if (!slot.duration_is_blank()) {
      period = period_between(slot.from_date(), slot.to_date());
      if (period) period->d = slot.duration();
    }
    for (int j = 1; j <= PositionSlot::skill_codes.count; ++j) {
      const std::int16_t code = slot.skill_code(j);
      if (code == 0) continue;
      TallyRow& row = builder.row_of(code);
      if (period) count_period(row, j <= 3, *period);
      apply_marks(row, slot.supervision(), slot.training_mark());
    }
  }

  for (int i = 1; i <= HeaderRecord::additional_position_table.count; ++i) {
    const records::AdditionalPositionEntry entry = header.additional_position(i);
    if (entry.skill_code() == 0) continue;
    TallyRow& row = builder.row_of(entry.skill_code());
    if (entry.from_date() != 0) {
      if (const auto period = period_between(entry.from_date(), header.additional_to_date(i))) {
        count_period(row, true, *period);
      }
    }
    apply_marks(row, entry.supervision(), entry.training_given());
  }

  // Every entry of the usage table counts, so that no skill's education or
  // publications are lost to the table's second half.
  for (int i = 1; i <= HeaderRecord::skill_usage_table.count; ++i) {
    const records::SkillUsage usage = header.skill_usage(i);
    if (usage.code == 0) continue;
    TallyRow& row = builder.row_of(usage.code);
    const auto mark = [&](std::uint8_t bit, char TallyRow::*field) {
      if ((usage.mask & bit) != 0) row.*field = 'Y';
    };
    mark(1, &TallyRow::education_mark);
    mark(2, &TallyRow::training_mark);
    mark(4, &TallyRow::award_mark);
    mark(8, &TallyRow::license_mark);
    mark(16, &TallyRow::publication_mark);
    mark(32, &TallyRow::presentation_mark);
    mark(64, &TallyRow::civic_mark);
  }
  return builder.finish();
}

}  // namespace vocato::history
