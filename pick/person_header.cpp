#include "pick/person_header.h"

#include "pick/pick_traps.h"
#include "platform/file_commit.h"
#include "records/person_files.h"

namespace vocato::pick {

namespace {

std::string header_file_name(const ProgramContext& ctx) {
  return records::person_file_name(data_drive_letter(ctx.session), ctx.session.file_name,
                                   records::PersonFile::header);
}

// A header shorter than its record: a person cut short (a crash while it was
// made outside this program's commit, a copy broken off). It has no name to
// show, so it is reported by its file name and not opened.
void report_damaged_header(ProgramContext& ctx, const std::string& file) {
  Toolkit& tk = ctx.toolkit;
  tk.beep();
  tk.print_at(23, 10, file + " is damaged: it is shorter than one header record.", Role::emphasis);
  tk.wait_any_key(24);
  tk.print_at(23, 1, blank_line, Role::current, LineEnd::no);
  tk.home_cursor();
}

}  // namespace

std::optional<records::HeaderRecord> read_person_header(ProgramContext& ctx) {
  records::HeaderRecord header;
  std::uint64_t length = 0;
  PromptThenSkip trap(ctx.disk_error_handler);
  TrapScope scope(ctx.guard, trap);
  const bool read = ctx.guard.step([&] {
    platform::RecordFile file = ctx.drives().open(
        header_file_name(ctx), records::HeaderRecord::size, platform::OpenMode::input);
    length = file.length_bytes();
    header.read_from(file, 1);
    file.close();
  });
  if (!read) return std::nullopt;
  if (length < records::HeaderRecord::size) {
    report_damaged_header(ctx, header_file_name(ctx));
    return std::nullopt;
  }
  return header;
}

void write_person_header(ProgramContext& ctx, const records::HeaderRecord& header) {
  ctx.guard.step([&] {
    platform::FileCommit commit(ctx.drives());
    header.write_to(
        records::add_person_file(commit, data_drive_letter(ctx.session), ctx.session.file_name,
                                 records::PersonFile::header, platform::CopyStart::old_contents),
        1);
    commit.commit();
  });
}

}  // namespace vocato::pick
