#include "pick/skill_table_build.h"

#include <array>
#include <optional>

#include "pick/disk_services.h"
#include "pick/kept_skill_table.h"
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
// `entries` holds `capacity`; a file that cannot be read adds nothing, and
// false says so.
bool read_source(ProgramContext& ctx, const std::string& file_name,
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
  return done;
}

// The ten slots of the person's user catalog into `slots`; a missing or
// unreadable file and a slot past its end count as free, and a file that
// could not be read gives false.
bool read_user_catalog(ProgramContext& ctx,
                       std::array<records::CatalogSlot, records::user_catalog_size>& slots) {
  DiskErrorHandler& handler = ctx.disk_error_handler;
  const ReportMissingFiles reported(handler);
  PromptThenSkip trap(handler);
  TrapScope scope(ctx.guard, trap);
  const bool done = ctx.guard.step([&] {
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
  return done;
}

// The names of the files a build reads, in the order it reads them: the
// base set, the chosen catalogs, the person's user catalog.
std::vector<std::string> source_names(const ProgramContext& ctx,
                                      const std::vector<std::string_view>& catalog_codes) {
  const char skill_drive = skill_drive_letter(ctx.session);
  std::vector<std::string> names{std::string(records::base_set_file_name)};
  for (const std::string_view code : catalog_codes) {
    names.push_back(records::catalog_file_name(skill_drive, code));
  }
  names.push_back(records::person_file_name(data_drive_letter(ctx.session), ctx.session.file_name,
                                            records::PersonFile::catalog));
  return names;
}

// The catalog skills of the table, sorted, from the sources (every name but
// the last, which is the user catalog); `complete` turns false when one of
// them could not be read and was left out.
std::vector<SkillRecord> catalog_skills(ProgramContext& ctx,
                                        const std::vector<std::string>& sources, bool& complete) {
  std::vector<std::string> entries;
  for (std::size_t k = 0; k + 1 < sources.size(); ++k) {
    complete &= read_source(ctx, sources[k], entries, records::source_skill_capacity);
  }
  return records::distinct_skills(std::move(entries));
}

// The whole table, made in memory: the catalog skills, the user-catalog
// tail and the index.
BuiltSkillTable finish_table(ProgramContext& ctx, const std::vector<SkillRecord>& sorted,
                             bool& complete) {
  platform::RecordFile table = platform::RecordFile::in_memory(records::skill_record_length);
  long m = 0;
  for (const SkillRecord& record : sorted) record.write_to(table, ++m);
  records::SkillTable skills(table, m);
  std::array<records::CatalogSlot, records::user_catalog_size> slots{};
  complete &= read_user_catalog(ctx, slots);
  for (int k = 1; k <= records::user_catalog_size; ++k) {
    skills.write_user_skill(k, slots[static_cast<std::size_t>(k - 1)].name());
  }
  platform::RecordFile index = platform::RecordFile::in_memory(records::skill_index_record_length);
  long position = 0;
  for (const records::SkillIndexEntry& entry : records::skill_index_entries(skills)) {
    entry.write_to(index, ++position);
  }
  return {table.contents(), index.contents()};
}

}  // namespace

void build_skill_table(ProgramContext& ctx, PersonChoice& person,
                       const std::vector<std::string_view>& catalog_codes) {
  Toolkit& tk = ctx.toolkit;
  const char skill_drive = skill_drive_letter(ctx.session);
  show_patience(tk);

  const records::HeaderRecord as_read = person.header;
  for (int g = 1; g <= records::HeaderRecord::catalog_codes.count; ++g) {
    const auto chosen = static_cast<std::size_t>(g - 1);
    person.header.set_catalog_code(g, chosen < catalog_codes.size() ? catalog_codes[chosen] : "  ");
  }
  // A header whose catalogs did not change is left as it is on the disk.
  if (person.header != as_read) write_person_header(ctx, person.header);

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

  const std::vector<std::string> sources = source_names(ctx, catalog_codes);
  // The estimate counts the base set and the chosen catalogs.
  check_skill_space(ctx, static_cast<int>(sources.size()) - 1, person.is_new);

  tk.set_colours(15, 0);  // bright white; the screen has no blinking
  tk.print_at(23, 34, "...working...");
  tk.set_colours(7, 0);

  // The table of the last build is used again when its sources are byte for
  // byte the same; the files it gives are exactly those a build makes.
  const auto fingerprint = fingerprint_sources(ctx.drives(), sources);
  std::optional<BuiltSkillTable> built;
  if (fingerprint) built = kept_skill_table(ctx.drives(), skill_drive, *fingerprint);
  const bool reused = built.has_value();
  bool complete = true;
  std::vector<SkillRecord> sorted;
  if (!reused) sorted = catalog_skills(ctx, sources, complete);
  // A table that could not be created cannot be written; the steps that
  // need it are left out.
  if (table == nullptr || index == nullptr) return;
  if (!reused) built = finish_table(ctx, sorted, complete);

  ctx.guard.step([&] { table->write_contents(built->table); });
  ctx.guard.step([&] { index->write_contents(built->index); });
  const bool committed = ctx.guard.step([&] { working_files.commit(); });
  // A table built without one of its sources is not kept: the next run
  // tries that source again.
  if (committed && !reused && complete && fingerprint) {
    keep_skill_table(ctx.drives(), skill_drive, *fingerprint, *built);
  }
}

}  // namespace vocato::pick
