#include "pick/person_header.h"

#include "pick/pick_traps.h"
#include "records/person_files.h"

namespace vocato::pick {

namespace {

platform::RecordFile open_header_file(ProgramContext& ctx, platform::OpenMode mode) {
  return records::open_person_file(ctx.drives(), data_drive_letter(ctx.session),
                                   ctx.session.file_name, records::PersonFile::header, mode);
}

}  // namespace

std::optional<records::HeaderRecord> read_person_header(ProgramContext& ctx) {
  records::HeaderRecord header;
  PromptThenSkip trap(ctx.disk_error_handler);
  TrapScope scope(ctx.guard, trap);
  const bool read = ctx.guard.step([&] {
    platform::RecordFile file = open_header_file(ctx, platform::OpenMode::input);
    header.read_from(file, 1);
    file.close();
  });
  if (!read) return std::nullopt;
  return header;
}

void write_person_header(ProgramContext& ctx, const records::HeaderRecord& header) {
  ctx.guard.step([&] {
    platform::RecordFile file = open_header_file(ctx, platform::OpenMode::random);
    header.write_to(file, 1);
    file.close();
  });
}

}  // namespace vocato::pick
