/*
 * Reads the résumé lines once, pages through them from a lightbar menu and prints on request; Quit
 * leads on to the export offer, the removal of the working text file and the hand-over to the next
 * program. The page on screen is the record at the top of a stack. Laying that page out also tells
 * which record the next one starts at: Forward pushes it, Back pops to the page before.
 */
#include "output/cvoutput.h"

#include <optional>
#include <string>
#include <vector>

#include "common/help_text.h"
#include "common/printing.h"
#include "common/program_names.h"
#include "output/res_file_export.h"
#include "output/resume_lines.h"
#include "output/resume_printing.h"
#include "output/screen_page.h"
#include "platform/keys.h"
#include "records/help_text_record.h"

namespace vocato::output {

namespace {

constexpr int slot_width = 78;

class ResumeOutput {
 public:
  ResumeOutput(SessionBlock& session, SystemContext& system) : ctx_(session, system) {}

  void run() {
    Toolkit& tk = ctx_.toolkit;
    tk.hide_cursor();
    tk.clear_screen();
    draw_frame();
    {
      // Both files live only in this block, so they are gone before the text file is removed
      // below; the lines stay in lines_ for the export.
      std::optional<HelpTextFile> help;
      ctx_.guard.step(
          [&] { help.emplace(HelpTextFile::open(ctx_.drives(), records::resume_help_file_name)); });
      platform::RecordFile text_file;
      ctx_.guard.step([&] {
        text_file = ctx_.drives().open(records::resume_text_file_name, records::ResumeLine::size,
                                       platform::OpenMode::random);
      });
      lines_ = read_resume_lines(ctx_.guard, text_file);
      show_page();
      // Without a help file the menu gets a null pointer, and F1 then only redraws the screen.
      menu_loop(help ? &*help : nullptr);
    }
    offer_export(ctx_, lines_);
    {
      // The working file may already be gone; that is no error here.
      IgnoreErrors ignore;
      TrapScope scope(ctx_.guard, ignore);
      ctx_.guard.step([&] { ctx_.drives().remove(records::resume_text_file_name); });
    }
    ctx_.hand_over(program_names::compose);
  }

 private:
  void draw_frame() {
    Toolkit& tk = ctx_.toolkit;
    tk.print_at(1, 2, "Resume for ", Role::current, LineEnd::no);
    tk.print(ctx_.session.resume_name_line, Role::emphasis, LineEnd::no);
    tk.print_at(1, 47, ctx_.session.resume_format_title, Role::emphasis, LineEnd::no);
    tk.print_field_fill(2, 2);
    tk.print_field_fill(20, 2);
  }

  // Shows the page at the top of the stack.
  void show_page() {
    Toolkit& tk = ctx_.toolkit;
    // Blanks every slot first, since a short last page fills only some of them. Slot 1 is row 3,
    // just under the dotted row 2.
    for (int slot = 1; slot <= page_slots; ++slot) {
      tk.print_at(slot + 2, 1, std::string(slot_width, ' '), Role::current, LineEnd::no);
    }
    const ScreenPage page = lay_out_screen_page(lines_, page_stack_.back());
    for (const ShownLine& shown : page.lines) {
      // Record numbers count from 1, the vector from 0.
      const std::string text = shown_text((lines_)[static_cast<std::size_t>(shown.record - 1)]);
      tk.print_at(shown.slot + 2, 1, text.substr(0, slot_width), Role::emphasis, LineEnd::no);
    }
    next_record_ = page.next_record;
  }

  void forward() {
    // With 44 lines the pages start at records 1, 18 and 35; a third Forward finds next_record_
    // beyond 44, pushes nothing and shows the same page again.
    if (next_record_ <= static_cast<long>(lines_.size())) page_stack_.push_back(next_record_);
    show_page();
  }

  void back() {
    // The first page's record must stay, because show_page reads the top of the stack.
    if (page_stack_.size() > 1) page_stack_.pop_back();
    show_page();
  }

  void print() {
    Toolkit& tk = ctx_.toolkit;
    tk.clear_row(21);
    if (!printed_before_) {
      const std::string key = ready_printer_pause(
          tk, 22, 2,
          "Please ready your printer...Press 'Q' to Quit or any other key to continue...", false);
      // Q leaves printed_before_ false, so the next Print asks about the printer again.
      if (platform::is_letter(key, 'Q')) return;
      printed_before_ = true;
    } else {
      tk.wait_any_key(22);
    }
    GuardedPrinter printer(ctx_.platform.printer, ctx_.guard);
    print_resume(printer, tk, lines_, ctx_.session.continuous_paper == 1);
    if (!lines_.empty()) show_where_pages_went(tk, ctx_.platform.printer);
  }

  void menu_loop(const HelpTextFile* help) {
    Toolkit& tk = ctx_.toolkit;
    MenuRequest menu =
        command_line(lettered_items({"Forward Page", "Back Page", "Print", "Quit"}), 21);
    menu.allow_f1 = true;
    menu.paging = true;
    for (;;) {
      const MenuResult chosen = tk.lightbar_menu(menu);
      // The light bar stays on the item last chosen.
      menu.resume = true;
      menu.selection = chosen.selection;
      if (chosen.help_asked()) {
        if (help != nullptr) show_help(tk, *help, records::resume_help_page::resume_pages, 1, 23);
        tk.clear_screen();
        draw_frame();
        show_page();
        continue;
      }
      switch (chosen.selection) {
        case 1:
          forward();
          break;
        case 2:
          back();
          break;
        case 3:
          print();
          break;
        default:
          return;
      }
    }
  }

  ProgramContext ctx_;
  ResumeLines lines_;
  std::vector<long> page_stack_{1};  // first record of each page shown, to page back
  long next_record_ = 1;
  bool printed_before_ = false;
};

}  // namespace

void run_cvoutput(SessionBlock& session, SystemContext& system) {
  ResumeOutput output(session, system);
  output.run();
}

}  // namespace vocato::output
