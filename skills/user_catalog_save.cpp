#include "skills/user_catalog_save.h"

#include <string>
#include <string_view>

#include "platform/platform_error.h"
#include "records/user_catalog_files.h"

namespace vocato::skills {

namespace {

namespace en = platform::error_number;

// Keeps the error of the step it watches; the failed step is skipped.
class KeepError : public ErrorTrap {
 public:
  TrapDecision on_error(int error_number) override {
    number = error_number;
    return TrapDecision::skip;
  }
  int number = 0;
};

std::string cause_of(int error_number) {
  switch (error_number) {
    case en::disk_full:
      return "the disk is full";
    case en::permission_denied:
      return "the disk is write-protected";
    case en::disk_not_ready:
    case en::file_not_found:
      return "the drive is not ready";
    case en::file_already_open:
      return "the file is in use";
    case en::device_io:
      return "a device I/O error";
    case en::disk_media:
      return "a disk media error";
    default:
      return "disk error " + std::to_string(error_number);
  }
}

void report_not_saved(Toolkit& toolkit, std::string_view files, int error_number) {
  toolkit.clear_row(23);
  toolkit.print_at(23, 2, "Not saved: " + cause_of(error_number) + " (" + std::string(files) + ").",
                   Role::emphasis);
  toolkit.beep();
  toolkit.wait_any_key(24);
  toolkit.clear_row(23);
}

}  // namespace

bool save_user_catalog(ProgramContext& ctx, const UserCatalog& catalog, long m) {
  const std::string catalog_name = person_file_name(ctx.session, records::PersonFile::catalog);
  const std::string table_name = skill_table_name(ctx.session);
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
