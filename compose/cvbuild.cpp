#include "compose/cvbuild.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/help_text.h"
#include "common/program_names.h"
#include "compose/person_records.h"
#include "compose/resume_composer.h"
#include "compose/resume_formats.h"
#include "compose/resume_skills.h"
#include "compose/resume_text_file.h"
#include "compose/resume_text_rendering.h"
#include "compose/screen_dialog.h"
#include "compose/section_screen.h"
#include "compose/section_writers.h"
#include "compose/targeted_skills_screen.h"
#include "platform/file_commit.h"
#include "records/dates.h"
#include "records/header_extension.h"
#include "records/help_text_record.h"
#include "records/index_rebuild.h"
#include "records/person_files.h"
#include "records/skill_files.h"
#include "records/skill_record.h"

namespace vocato::compose {

namespace {

using records::PersonFile;

// The line above the format menu: "There are three resume formats available:".
std::string formats_available_line(std::size_t count) {
  static constexpr std::array<std::string_view, 8> count_words{"no",   "one",  "two", "three",
                                                               "four", "five", "six", "seven"};
  return "There are " + std::string(count_words.at(count)) + " resume formats available:";
}

// CVBUILD for one start: the files it opens at the start, the menu places
// it keeps, and the format screen it always returns to.
class ResumeComposer {
 public:
  ResumeComposer(SessionBlock& session, SystemContext& system) : ctx_(session, system) {}

  void run() {
    ctx_.toolkit.hide_cursor();
    // What an interrupted save left is finished or undone before the
    // person's files are read.
    ctx_.guard.step([&] {
      platform::recover_interrupted_commits(ctx_.drives(), data_drive_letter(ctx_.session));
    });
    ctx_.guard.step(
        [&] { help_ = HelpTextFile::open(ctx_.drives(), records::resume_help_file_name); });
    const char skill_drive = skill_drive_letter(ctx_.session);
    skills_.emplace(
        ctx_.guard,
        open(records::skill_index_file_name(skill_drive), records::SkillIndexEntry::size),
        open(records::skill_table_file_name(skill_drive), records::SkillRecord::size));
    platform::RecordFile index;
    ctx_.guard.step([&] {
      index = records::open_person_index(ctx_.drives(), data_drive_letter(ctx_.session),
                                         ctx_.session.file_name, platform::OpenMode::random);
    });
    platform::RecordFile history = open_person(PersonFile::history);
    // An index that does not describe the history is read as rebuilt from
    // it; the next Save of data entry writes it.
    ctx_.guard.step([&] {
      if (records::mend_person_index(index, history)) {
        notice_ =
            records::index_rebuilt_message(data_drive_letter(ctx_.session), ctx_.session.file_name);
      }
    });
    person_.emplace(ctx_.guard, std::move(index), std::move(history));
    header_file_ = open_person(PersonFile::header);
    for (;;) format_screen();
  }

 private:
  platform::RecordFile open(std::string_view name, std::size_t record_length) {
    platform::RecordFile file;
    ctx_.guard.step(
        [&] { file = ctx_.drives().open(name, record_length, platform::OpenMode::random); });
    return file;
  }
  platform::RecordFile open_person(PersonFile which) {
    return open(
        records::person_file_name(data_drive_letter(ctx_.session), ctx_.session.file_name, which),
        records::record_length_of(which));
  }

  records::HeaderRecord read_header() {
    records::HeaderRecord header;
    if (header_file_.is_open()) ctx_.guard.step([&] { header.read_from(header_file_, 1); });
    return header;
  }
  records::HeaderExtension read_header_extension() {
    records::HeaderExtension extension;
    if (header_file_.is_open()) {
      ctx_.guard.step([&] { extension = records::HeaderExtension::read_from_file(header_file_); });
    }
    return extension;
  }

  void format_screen() {
    Toolkit& tk = ctx_.toolkit;
    const std::span<const ResumeFormat> formats = resume_formats();
    tk.clear_screen();
    tk.set_frame();
    tk.draw_box(6, 4, 17, 75);
    tk.set_normal();
    tk.print_at(6, 28, " Vocato!  Print/Display ", Role::bar);
    tk.print_at(8, 8, formats_available_line(formats.size()));
    // Said on the first format screen only: it stays until a format is chosen.
    if (!notice_.empty()) {
      tk.print_at(23, std::max(1, 40 - static_cast<int>(notice_.size()) / 2), notice_,
                  Role::emphasis);
      notice_.clear();
    }
    std::vector<MenuItem> items;
    for (const ResumeFormat& format : formats) {
      items.push_back({std::string(format.menu_label), format.hot_letter});
    }
    items.push_back({"Quit", 'Q'});
    MenuRequest menu = vertical_list(std::move(items), 9, 28);
    menu.allow_f1 = true;
    menu.resume = true;
    menu.selection = places_.format;
    const MenuResult chosen = tk.lightbar_menu(menu);
    places_.format = chosen.selection;
    const auto chosen_index = static_cast<std::size_t>(chosen.selection - 1);
    const bool quit = chosen_index == formats.size();
    if (chosen.help_asked()) {
      show_help(tk, help_, quit ? records::resume_help_page::quit : formats[chosen_index].help_page,
                1, 22);
      return;
    }
    if (quit) {
      tk.clear_screen();
      ctx_.hand_over(program_names::hub);
      return;
    }
    const records::HeaderRecord header = read_header();
    const records::HeaderExtension extension = read_header_extension();
    SessionBlock& session = ctx_.session;
    session.resume_name_line = session.person_name;
    if (session.resume_name_line.size() < 31) session.resume_name_line.resize(31, ' ');
    tk.clear_screen();
    if (!compose(formats[chosen_index], header, extension)) return;
    tk.clear_screen();
    session.menu_reached = 1;
    ctx_.hand_over(program_names::output);
  }

  // One format run; false when it ended by Quit or "Choose another format".
  bool compose(const ResumeFormat& format, const records::HeaderRecord& header,
               const records::HeaderExtension& extension) {
    SessionBlock& session = ctx_.session;
    session.resume_format_title = std::string(format.title);
    history::SkillTally tally =
        resume_tally(header, *skills_, records::stored_today(ctx_.platform.clock.now()));
    session.skill_count = static_cast<std::int16_t>(tally.size());
    const auto order = choose_sections(ctx_.toolkit, format, help_, places_);
    if (!order) return false;

    ResumeTextFile text_file(ctx_);
    // The header's lines go first, so a composition cut short still leaves
    // whole lines behind; the sections follow once they are composed.
    ResumeWriter writer(text_file);
    render_resume_header(resume_header(header, extension, session.resume_name_line), writer);
    std::optional<TargetedReferences> targeted;
    if (format.targeted) {
      targeted = ask_targeted_skills(ctx_.toolkit, *skills_, tally, session.resume_name_line);
      if (!targeted) {
        text_file.discard();
        return false;
      }
    }
    ScreenDialog dialog(ctx_);
    resume::Document document =
        compose_resume({*person_, header, extension, *skills_, session.resume_name_line}, tally,
                       format, *order, targeted, dialog);
    session.skill_count = static_cast<std::int16_t>(tally.size());
    write_sections(document, writer);
    text_file.close();
    session.composed_resume = std::make_shared<const resume::Document>(std::move(document));
    return true;
  }

  // The sections' lines in the résumé text file, with "...working..." on
  // row 23 meanwhile.
  void write_sections(const resume::Document& document, ResumeWriter& writer) {
    Toolkit& tk = ctx_.toolkit;
    platform::Screen& screen = tk.screen();
    // The line only stands in for a moment: what it covers (a notice, say)
    // comes back, and so does the cursor the notices are written at.
    constexpr std::string_view working_text = "...working...";
    constexpr int working_row = 23;
    constexpr int working_col = 36;
    const int row = screen.cursor_row();
    const int col = screen.cursor_col();
    std::array<platform::Cell, working_text.size()> covered;
    for (std::size_t i = 0; i < covered.size(); ++i) {
      covered[i] = screen.at(working_row, working_col + static_cast<int>(i));
    }
    tk.print_at(working_row, working_col, working_text, Role::emphasis, LineEnd::no);
    for (const resume::Section& section : document.sections) render_resume_section(section, writer);
    for (std::size_t i = 0; i < covered.size(); ++i) {
      screen.put(working_row, working_col + static_cast<int>(i), covered[i]);
    }
    tk.move_cursor(row, col);
  }

  ProgramContext ctx_;
  HelpTextFile help_{platform::RecordFile{}};  // a help file that is missing shows blank lines
  std::optional<ResumeSkills> skills_;
  std::optional<PersonRecords> person_;
  platform::RecordFile header_file_;
  std::string notice_;  // what the start found wrong with the person's files
  MenuPlaces places_;
};

}  // namespace

void run_cvbuild(SessionBlock& session, SystemContext& system) {
  ResumeComposer composer(session, system);
  composer.run();
}

}  // namespace vocato::compose
