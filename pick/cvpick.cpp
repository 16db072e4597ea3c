#include "pick/cvpick.h"

#include "common/program_names.h"
#include "common/text.h"
#include "pick/catalog_phase.h"
#include "pick/person_list.h"
#include "platform/file_commit.h"

namespace vocato::pick {

void run_cvpick(SessionBlock& session, SystemContext& system) {
  ProgramContext ctx(session, system);
  // Outside the new-name dialogue, which has traps of its own, a failed
  // file step gets the disk prompts of the standard handler.
  ctx.disk_error_handler.disk_prompt_drive = drive_text(data_drive_letter(session));
  ctx.toolkit.clear_screen();
  // What an interrupted save left is finished or undone before any person
  // is listed or read.
  ctx.guard.step(
      [&] { platform::recover_interrupted_commits(ctx.drives(), data_drive_letter(session)); });
  PersonChoice person = select_person(ctx);
  catalog_phase(ctx, person);
  ctx.hand_over(program_names::hub);
}

}  // namespace vocato::pick
