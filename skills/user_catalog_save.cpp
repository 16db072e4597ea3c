#include "skills/user_catalog_save.h"

#include <string>
#include <string_view>

#include "platform/platform_error.h"
#include "records/skill_files.h"

namespace vocato::skills {

namespace {

namespace en = platform::error_number;

// Keeps the first error of the steps it watches; every failed step is skipped.
class FirstFailure : public ErrorTrap {
 public:
  TrapDecision on_error(int error_number) override {
    if (number == 0) number = error_number;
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

void report_not_saved(Toolkit& toolkit, std::string_view file, int error_number) {
  toolkit.clear_row(23);
  toolkit.print_at(23, 2, "Not saved: " + cause_of(error_number) + " (" + std::string(file) + ").",
                   Role::emphasis);
  toolkit.beep();
  toolkit.wait_any_key(24);
  toolkit.clear_row(23);
}

// Writes the ten entries as records first..first+9 of `name`, each with the
// code of its user-catalog slot.
bool write_entries(ProgramContext& ctx, FirstFailure& failure, const std::string& name,
                   const UserCatalog& catalog, long first) {
  return ctx.guard.step([&] {
    platform::RecordFile file =
        ctx.drives().open(name, records::skill_record_length, platform::OpenMode::random);
    for (int k = 1; k <= records::user_catalog_size; ++k) {
      const records::CatalogSlot slot(records::user_skill_code(k),
                                      catalog[static_cast<std::size_t>(k - 1)]);
      slot.write_to(file, first + k - 1);
    }
    file.close();
  }) && failure.number == 0;
}

}  // namespace

bool save_user_catalog(ProgramContext& ctx, const UserCatalog& catalog, long m) {
  FirstFailure failure;
  TrapScope scope(ctx.guard, failure);
  const std::string catalog_name = person_file_name(ctx.session, records::PersonFile::catalog);
  const std::string table_name = skill_table_name(ctx.session);
  for (const auto& [name, first] : {std::pair{catalog_name, 1L}, std::pair{table_name, m + 1}}) {
    if (!write_entries(ctx, failure, name, catalog, first)) {
      report_not_saved(ctx.toolkit, name, failure.number);
      return false;
    }
  }
  return true;
}

}  // namespace vocato::skills
