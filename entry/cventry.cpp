#include "entry/cventry.h"

#include "common/program_names.h"
#include "entry/entry_run.h"
#include "entry/first_menu.h"
#include "entry/page_editor.h"
#include "platform/file_commit.h"
#include "records/screen_definitions.h"
#include "records/screen_record.h"

namespace vocato::entry {

namespace {

// The screen definitions; an empty file gives none.
records::ScreenDefinitions read_forms(ProgramContext& ctx) {
  records::ScreenDefinitions forms;
  ctx.guard.step([&] {
    const platform::RecordFile file =
        ctx.drives().open(records::screen_definition_file_name, records::ScreenRecord::size,
                          platform::OpenMode::random);
    forms = records::ScreenDefinitions::read(file);
  });
  return forms;
}

// An empty CVFORMS.SCN (opening it created one when it was missing): the
// message, a key, and the empty file removed so that it is put back.
void report_missing_forms(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  tk.clear_screen();
  tk.print_at(10, 14, "This is not a complete Vocato! system disk. Please");
  tk.print_at(11, 14, "copy", Role::current, LineEnd::no);
  tk.print("  ->CVFORMS.SCN<-", Role::emphasis, LineEnd::no);
  tk.print("  onto the disk with FORMKIT.EXE");
  tk.print_at(12, 25, "Returning you to the Main Menu.");
  tk.wait_any_key(16);
  ctx.delete_files({std::string(records::screen_definition_file_name)});
}

}  // namespace

void run_cventry(SessionBlock& session, SystemContext& system) {
  ProgramContext ctx(session, system);
  records::ScreenDefinitions forms = read_forms(ctx);
  if (forms.empty()) {
    report_missing_forms(ctx);
    ctx.hand_over(program_names::hub);
    return;
  }
  ctx.toolkit.clear_screen();
  ctx.toolkit.print_at(12, 30, "working. . .", Role::emphasis);
  ctx.toolkit.flush();
  // What an interrupted save or skill entry left is finished or discarded
  // before any of the files is read.
  ctx.guard.step(
      [&] { platform::recover_interrupted_commits(ctx.drives(), data_drive_letter(session)); });
  try {
    EntryRun run(ctx, std::move(forms));
    run_first_menu(run);
  } catch (const UndefinedFieldType&) {
    // A form the engine cannot run: its message was shown, the program stops.
  }
  ctx.hand_over(program_names::hub);
}

}  // namespace vocato::entry
