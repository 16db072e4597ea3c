#include "pick/skill_table_build.h"

#include <array>

#include "pick/disk_services.h"
#include "pick/person_header.h"
#include "pick/pick_traps.h"
#include "platform/file_commit.h"
#include "records/byte_field.h"
#include "records/catalog_slot.h"
#include "records/person_files.h"
#include "records/skill_files.h"
#include "records/skill_record.h"
#include "records/skill_table.h"
#include "records/working_skill_table.h"

namespace vocato::pick {

namespace {

using records::SkillRecord;

static_assert(records::source_skill_capacity + records::user_catalog_size <=
              records::skill_table_capacity);

void show_patience(Toolkit& tk) {
  tk.clear_screen();
  tk.print_at(15, 15, "Please be patient....Preparing your skill catalog.");
}

// Appends the skills of one source file, up to the end rule or until
// `entries` holds `capacity`; a file that cannot be read adds nothing.
void read_source(ProgramContext& ctx, const std::string& file_name,
                 std::vector<std::string>& entries, std::size_t capacity) {
  std::vector<std::string> read;
  PromptThenSkip trap(ctx.disk_error_handler);
  TrapScope scope(ctx.guard, trap);
  const bool done = ctx.guard.step([&] {
    read.clear();
    platform::RecordFile source =
        ctx.drives().open(file_name, records::skill_record_length, platform::OpenMode::input);
    records::append_source_skills(source, read, capacity - entries.size());
    source.close();
  });
  if (done) entries.insert(entries.end(), read.begin(), read.end());
}

// Writes the sorted part as records 1 to m; returns m.
long write_sorted_part(ProgramContext& ctx, platform::RecordFile& table,
                       const std::vector<SkillRecord>& skills) {
  long t = 0;
  ctx.guard.step([&] {
    t = 0;
    for (const SkillRecord& record : skills) record.write_to(table, ++t);
  });
  return t;
}

// The ten slots of the person's user catalog; a missing or unreadable file
// and a slot past its end count as free.
std::array<records::CatalogSlot, records::user_catalog_size> user_catalog(ProgramContext& ctx) {
  std::array<records::CatalogSlot, records::user_catalog_size> slots{};
  DiskErrorHandler& handler = ctx.disk_error_handler;
  const ReportMissingFiles reported(handler);
  PromptThenSkip trap(handler);
  TrapScope scope(ctx.guard, trap);
  ctx.guard.step([&] {
    std::array<records::CatalogSlot, records::user_catalog_size> read{};
    platform::RecordFile catalog = records::open_person_file(
        ctx.drives(), data_drive_letter(ctx.session), ctx.session.file_name,
        records::PersonFile::catalog, platform::OpenMode::input);
    for (std::size_t k = 0; k < read.size(); ++k) {
      read[k].read_from(catalog, static_cast<long>(k + 1));
      // A name of NUL bytes would end the working table for its readers.
      if (read[k].name_is_nul()) read[k] = records::CatalogSlot();
    }
    catalog.close();
    slots = read;
  });
  handler.error_outcome = ErrorOutcome::repeated;
  return slots;
}

void write_user_tail(ProgramContext& ctx, records::SkillTable& table) {
  const auto slots = user_catalog(ctx);
  ctx.guard.step([&] {
    for (int k = 1; k <= records::user_catalog_size; ++k) {
      table.write_user_skill(k, slots[static_cast<std::size_t>(k - 1)].name());
    }
  });
}

void write_index(ProgramContext& ctx, const records::SkillTable& table,
                 platform::RecordFile& index) {
  std::vector<records::SkillIndexEntry> entries;
  ctx.guard.step([&] { entries = records::skill_index_entries(table); });
  ctx.guard.step([&] {
    long position = 0;
    for (const records::SkillIndexEntry& entry : entries) entry.write_to(index, ++position);
  });
}

}  // namespace

void build_skill_table(ProgramContext& ctx, PersonChoice& person,
                       const std::vector<std::string_view>& catalog_codes) {
  Toolkit& tk = ctx.toolkit;
  const char skill_drive = skill_drive_letter(ctx.session);
  show_patience(tk);

  for (int g = 1; g <= records::HeaderRecord::catalog_codes.count; ++g) {
    const auto chosen = static_cast<std::size_t>(g - 1);
    person.header.set_catalog_code(g, chosen < catalog_codes.size() ? catalog_codes[chosen] : "  ");
  }
  write_person_header(ctx, person.header);

  // The table and its index are written as new copies and put in place
  // together at the end, so that no reader ever meets a half-built table or
  // an index of another table.
  platform::FileCommit working_files(ctx.drives());
  platform::RecordFile* table = nullptr;
  platform::RecordFile* index = nullptr;
  ctx.guard.step([&] {
    if (table == nullptr) {
      table = &working_files.add(records::skill_table_file_name(skill_drive),
                                 records::skill_record_length);
    }
    if (index == nullptr) {
      index = &working_files.add(records::skill_index_file_name(skill_drive),
                                 records::skill_index_record_length);
    }
  });
  show_patience(tk);

  std::vector<std::string> sources{std::string(records::base_set_file_name)};
  for (const std::string_view code : catalog_codes) {
    sources.push_back(records::catalog_file_name(skill_drive, code));
  }
  check_skill_space(ctx, static_cast<int>(sources.size()), person.is_new);

  tk.set_colours(15, 0);  // bright white; the screen has no blinking
  tk.print_at(23, 34, "...working...");
  tk.set_colours(7, 0);

  std::vector<std::string> entries;
  for (const std::string& source : sources) {
    read_source(ctx, source, entries, records::source_skill_capacity);
  }
  const std::vector<SkillRecord> sorted = records::distinct_skills(std::move(entries));
  // A table that could not be created cannot be written; the steps that
  // need it are left out.
  if (table == nullptr || index == nullptr) return;

  records::SkillTable skills(*table, write_sorted_part(ctx, *table, sorted));
  write_user_tail(ctx, skills);
  write_index(ctx, skills, *index);
  ctx.guard.step([&] { working_files.commit(); });
}

}  // namespace vocato::pick
