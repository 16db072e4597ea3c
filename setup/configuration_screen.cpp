/*
 * Loads the stored settings into the session, shows them, and lets the user change them before the
 * program moves on to choosing a person. One record and one date are shared by the drawing code
 * and update_settings, which changes them in place. Changed settings reach the configuration file
 * only when Continue is chosen; Quit ends the run without writing them.
 */
#include "setup/configuration_screen.h"

#include <string>

#include "common/program.h"
#include "common/program_names.h"
#include "common/text.h"
#include "records/person_files.h"
#include "records/skill_files.h"
#include "setup/calendar_date.h"
#include "setup/config_file.h"
#include "setup/config_record.h"
#include "setup/config_update.h"

namespace vocato::setup {

namespace {

// The values are the 1-based positions of the items in the list that choose() passes to the menu,
// so both must change together.
enum Command { continue_item = 1, update_item = 2, quit_item = 3 };

class ConfigurationScreen {
 public:
  // record_ is read through file_, so file_ has to stay declared before it.
  explicit ConfigurationScreen(ProgramContext& ctx)
      : ctx_(ctx),
        toolkit_(ctx.toolkit),
        file_(ctx.drives(), ctx.guard),
        record_(file_.read()),
        today_(date_of(ctx.platform.clock.now())) {}

  void run() {
    // Has to come before draw(), which prints the data drive from the session, not from the
    // record.
    take_settings();
    draw();
    // Without a data drive the questions come first, before the menu is offered.
    if (is_unset(record_.data_drive())) {
      toolkit_.beep();
      toolkit_.draw_box(5, 20, 7, 59);
      toolkit_.print_at(6, 23, "Please enter the information below", Role::emphasis);
      update_settings(ctx_, record_, today_);
    } else {
      toolkit_.print_at(22, 12,
                        std::string("Move the light bar using the ") + pc::arrow_left + " and " +
                            pc::arrow_right + " arrow keys.");
      toolkit_.print_at(23, 12, "Hit the RETURN key to select the highlighted option.");
    }
    for (;;) {
      // Clears the first-run box and its prompt, which occupy these rows, before the menu is
      // shown.
      for (const int row : {5, 6, 7}) toolkit_.print_at(row, 1, blank_line);
      switch (choose()) {
        case quit_item:
          toolkit_.clear_screen();
          ctx_.end_run();
        case update_item:
          update_settings(ctx_, record_, today_);
          break;
        case continue_item:
          hand_over_to_selection();
          return;
      }
    }
  }

 private:
  void take_settings() {
    SessionBlock& session = ctx_.session;
    session.data_drive = drive_text(record_.data_drive());
    session.continuous_paper = continuous_paper_for(record_.paper());
    // An unrecognised letter, such as the unset "?", leaves the session's display type as it was.
    if (const auto type = display_type_for(record_.display())) session.display_type = *type;
  }

  // Each label ends just before the column where update_settings prints its field: the date label
  // has 20 characters from column 38, so the date starts at 58, and the other three values all
  // start at 65. Rewording a label moves its value away from that field.
  void draw() {
    toolkit_.set_normal();
    toolkit_.print_at(3, 12, "V o c a t o !   S Y S T E M  C O N F I G U R A T I O N",
                      Role::emphasis);
    toolkit_.print_at(11, 38, "The current date is ", Role::current, LineEnd::no);
    toolkit_.print(date_text(today_), Role::emphasis);
    toolkit_.print_at(13, 31, "The data storage disk is in drive ", Role::current, LineEnd::no);
    toolkit_.print(ctx_.session.data_drive, Role::emphasis);
    toolkit_.print_at(15, 13, "There is continuous form paper in the printer [Y/N] ", Role::current,
                      LineEnd::no);
    toolkit_.print(std::string(1, record_.paper()), Role::emphasis);
    toolkit_.print_at(17, 10, "The system is ", Role::current, LineEnd::no);
    toolkit_.print_at(17, 24, "[C]", Role::bar);
    toolkit_.print_at(17, 27, "olor or ", Role::current, LineEnd::no);
    toolkit_.print_at(17, 35, "[B]", Role::bar);
    toolkit_.print_at(17, 38, "lack+White or ", Role::current, LineEnd::no);
    toolkit_.print_at(17, 52, "[M]", Role::bar);
    toolkit_.print_at(17, 55, "onochrome ", Role::current, LineEnd::no);
    toolkit_.print(std::string(1, record_.display()), Role::emphasis);
  }

  int choose() {
    toolkit_.set_normal();
    return toolkit_.lightbar_menu(command_line(lettered_items({"Continue", "Update", "Quit"}), 20))
        .selection;
  }

  // The previous person's working files go; a file that is not there, and a
  // person selection that cannot be found, are no error.
  void hand_over_to_selection() {
    // Saved before errors are ignored below, so a failed write still reaches the program's usual
    // trap.
    file_.write(record_);
    SessionBlock& session = ctx_.session;
    // From here on, the skill files are looked for on the data drive just chosen.
    session.skill_drive = session.data_drive;
    IgnoreErrors ignore;
    TrapScope scope(ctx_.guard, ignore);
    const char drive = data_drive_letter(session);
    ctx_.delete_files({std::string(records::journal_file_name),
                       records::skill_index_file_name(drive), records::skill_table_file_name(drive),
                       records::catalog_file_name(drive, "0")});
    ctx_.hand_over(program_names::pick);
  }

  ProgramContext& ctx_;
  Toolkit& toolkit_;
  ConfigFile file_;
  ConfigRecord record_;
  CalendarDate today_;
};

}  // namespace

void run_configuration_screen(ProgramContext& ctx) {
  ConfigurationScreen(ctx).run();
}

}  // namespace vocato::setup
