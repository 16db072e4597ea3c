#include "setup/config_update.h"

#include <string>
#include <string_view>

#include "common/program.h"
#include "records/dates.h"
#include "setup/drive_probe.h"

namespace vocato::setup {

namespace {

constexpr int date_row = 11;
constexpr int month_col = 58;
constexpr int day_col = 61;
constexpr int year_col = 64;
constexpr int answer_col = 65;
constexpr int drive_row = 13;
constexpr int paper_row = 15;
constexpr int display_row = 17;

// The answer lists take Enter alone as well: it keeps the current value.
constexpr std::string_view drive_answers = "A\\B\\C\\D\\E\\\r\\";
constexpr std::string_view paper_answers = "Y\\N\\\r\\";
constexpr std::string_view display_answers = "C\\B\\M\\\r\\";

bool is_enter_alone(const std::string& answer) {
  return platform::is_char(answer, platform::ascii::enter);
}

class SettingsUpdate {
 public:
  SettingsUpdate(ProgramContext& ctx, ConfigRecord& record, CalendarDate& today)
      : ctx_(ctx), toolkit_(ctx.toolkit), record_(record), today_(today) {}

  void run() {
    toolkit_.show_input_cursor();
    toolkit_.set_emphasis();
    ask_date();
    ask_drive();
    ask_paper();
    ask_display();
    toolkit_.set_normal();
    toolkit_.hide_cursor();
  }

 private:
  // A wrong answer: the message stands in the field until a key is pressed.
  void refuse(int row, int col) {
    toolkit_.print_at(row, col, "INVALID ENTRY", Role::current, LineEnd::no);
    toolkit_.beep();
    toolkit_.wait_any_key(24);
    toolkit_.print_at(row, col, std::string(14, ' '), Role::current, LineEnd::no);
  }

  void show_date(const CalendarDate& date) {
    toolkit_.print_at(date_row, month_col, date_text(date), Role::emphasis);
  }

  // One two-digit part of the date; Enter alone keeps `current`.
  std::string ask_part(int col, int current) {
    return toolkit_.input_field_with_default(date_row, col, 2, two_digits(current), "");
  }

  void ask_date() {
    for (;;) {
      CalendarDate entered = today_;
      const std::string month = ask_part(month_col, entered.month);
      if (!is_enter_alone(month)) entered.month = typed_number(month);
      show_date(entered);
      const std::string day = ask_part(day_col, entered.day);
      if (!is_enter_alone(day)) entered.day = typed_number(day);
      show_date(entered);
      const std::string year = ask_part(year_col, entered.year);
      // A kept year keeps its century; only typed digits go through the rule.
      if (!is_enter_alone(year)) {
        entered.year =
            records::full_year_from_typed(typed_number(year), ctx_.platform.clock.now().year);
      }
      show_date(entered);
      if (is_valid(entered)) {
        today_ = entered;
        ctx_.platform.clock.set_date(today_.year, today_.month, today_.day);
        show_date(today_);
        return;
      }
      refuse(date_row, month_col);
      show_date(today_);
    }
  }

  void ask_drive() {
    std::string& drive = ctx_.session.data_drive;
    for (;;) {
      const std::string answer =
          toolkit_.input_field_with_default(drive_row, answer_col, 1, drive, drive_answers);
      if (!is_enter_alone(answer)) drive = answer.substr(0, 1);
      if (drive.empty() || is_unset(drive[0])) {
        refuse(drive_row, answer_col);
        continue;
      }
      toolkit_.print_at(drive_row, answer_col, drive, Role::emphasis);
      const ProbeResult probe = probe_drive(ctx_, drive[0]);
      if (probe == ProbeResult::missing) refuse(drive_row, answer_col);
      if (probe == ProbeResult::usable) break;
    }
    record_.set_data_drive(drive[0]);
  }

  // Asks one of the one-letter settings until it holds an answer.
  char ask_setting(int row, char current, std::string_view allowed) {
    for (;;) {
      const std::string answer =
          toolkit_.input_field_with_default(row, answer_col, 1, std::string(1, current), allowed);
      if (!is_enter_alone(answer)) current = answer[0];
      if (!is_unset(current)) break;
      refuse(row, answer_col);
    }
    toolkit_.print_at(row, answer_col, std::string(1, current), Role::emphasis);
    return current;
  }

  void ask_paper() {
    const char paper = ask_setting(paper_row, record_.paper(), paper_answers);
    record_.set_paper(paper);
    // An answer given here counts as continuous paper only when it is Y; a
    // kept odd byte of the file does not (unlike the reading at the start).
    ctx_.session.continuous_paper = paper == 'Y' ? 1 : 0;
  }

  void ask_display() {
    const char display = ask_setting(display_row, record_.display(), display_answers);
    record_.set_display(display);
    if (const auto type = display_type_for(display)) ctx_.session.display_type = *type;
  }

  ProgramContext& ctx_;
  Toolkit& toolkit_;
  ConfigRecord& record_;
  CalendarDate& today_;
};

}  // namespace

void update_settings(ProgramContext& ctx, ConfigRecord& record, CalendarDate& today) {
  SettingsUpdate(ctx, record, today).run();
}

}  // namespace vocato::setup
