/*
 * Saves the user catalog by committing the person's catalog file and the skill table in one
 * guarded step. A trap set around that step notes the error number and has the step skipped. On
 * failure the cause and both file names stay on row 23 until a key is pressed, and the caller gets
 * false.
 */
#include "skills/user_catalog_save.h"

#include <string>
#include <string_view>

#include "common/failure_cause.h"
#include "records/user_catalog_files.h"

namespace vocato::skills {

namespace {

// Keeps the error of the step it watches; the failed step is skipped.
class KeepError : public ErrorTrap {
 public:
  TrapDecision on_error(int error_number) override {
    number = error_number;
    return TrapDecision::skip;
  }
  int number = 0;
};

void report_not_saved(Toolkit& toolkit, std::string_view files, int error_number) {
  toolkit.clear_row(23);
  toolkit.print_at(23, 2,
                   "Not saved: " + failure_cause(error_number) + " (" + std::string(files) + ").",
                   Role::emphasis);
  toolkit.beep();
  toolkit.wait_any_key(24);
  toolkit.clear_row(23);
}

}  // namespace

bool save_user_catalog(ProgramContext& ctx, const UserCatalog& catalog, long m) {
  const std::string catalog_name = person_file_name(ctx.session, records::PersonFile::catalog);
  const std::string table_name = skill_table_name(ctx.session);
  // Declared outside the block because its number is read after the trap's scope has closed.
  KeepError error;
  {
    TrapScope scope(ctx.guard, error);
    if (ctx.guard.step([&] {
          records::commit_user_catalog(ctx.drives(), catalog_name, table_name, m, catalog);
        })) {
      return true;
    }
  }
  report_not_saved(ctx.toolkit, catalog_name + " and " + table_name, error.number);
  return false;
}

}  // namespace vocato::skills
