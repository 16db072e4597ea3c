/*
 * Builds a person's skill table and its index as byte images, then wraps them as in-memory record
 * files that a SkillTable works on. The public constructor sorts the catalog codes into found and
 * missing, has the images built from the found ones, and delegates to the private constructor,
 * which moves the results into the members. Lookups and changes to user slots afterwards go
 * through that table, not back to the source files.
 */
#include "records/person_skills.h"

#include "records/byte_field.h"
#include "records/skill_files.h"
#include "records/working_skill_table.h"

namespace vocato::records {

namespace {

using platform::RecordFile;

// The bytes of a working table and its index, as the build writes them.
struct TableImages {
  std::vector<std::uint8_t> table;
  std::vector<std::uint8_t> index;
  long catalog_skills = 0;
};

template <class Record>
void append_record(std::vector<std::uint8_t>& bytes, const Record& record) {
  bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
}

TableImages build_images(platform::Drives& drives, char skill_drive,
                         const std::vector<std::string>& catalogs,
                         const std::array<std::string, user_catalog_size>& user_catalog) {
  // The base set is always the first source, and its name carries no drive letter, unlike the
  // catalogs, which are looked for on skill_drive.
  std::vector<std::string> sources{std::string(base_set_file_name)};
  for (const std::string& code : catalogs) sources.push_back(catalog_file_name(skill_drive, code));
  std::vector<std::string> entries;
  for (const std::string& source : sources) {
    const RecordFile file = drives.open(source, skill_record_length, platform::OpenMode::input);
    append_source_skills(file, entries, source_skill_capacity);
  }
  TableImages images;
  // Duplicates are dropped only after all sources have been gathered, so a skill found in two
  // catalogs yields one record.
  const std::vector<SkillRecord> sorted = distinct_skills(std::move(entries));
  for (const SkillRecord& record : sorted) append_record(images.table, record);
  // Counted before the user slots are appended, because this number marks where they begin: with
  // 300 distinct skills, records 301 to 310 are the user slots. All ten are appended, free ones
  // too, so slot k is record catalog_skills + k.
  images.catalog_skills = static_cast<long>(sorted.size());
  for (int k = 1; k <= user_catalog_size; ++k) {
    append_record(images.table,
                  SkillRecord(user_skill_code(k), user_catalog[static_cast<std::size_t>(k - 1)]));
  }
  // The image is not moved here, since the caller still needs its bytes. The table is read without
  // an index because the index is what is being made from it.
  RecordFile table = RecordFile::in_memory(skill_record_length, images.table);
  for (const SkillIndexEntry& entry :
       skill_index_entries(SkillTable(table, images.catalog_skills))) {
    append_record(images.index, entry);
  }
  return images;
}

}  // namespace

std::vector<std::string> catalog_codes_of(const HeaderRecord& header) {
  std::vector<std::string> codes;
  for (int g = 1; g <= HeaderRecord::catalog_codes.count; ++g) {
    // A code whose value is 0 is a blank place; skipping it closes the gap, so a position in the
    // result need not match the place in the header.
    if (header.catalog_code_value(g) != 0) codes.push_back(header.catalog_code(g));
  }
  return codes;
}

// Carries everything the public constructor works out to the private one in a single value, so
// that the members can be initialized from it directly.
struct PersonSkills::Loaded {
  TableImages images;
  std::vector<std::string> catalogs;
  std::vector<std::string> missing;
};

PersonSkills::PersonSkills(platform::Drives& drives, char skill_drive,
                           const std::vector<std::string>& catalog_codes,
                           const std::array<std::string, user_catalog_size>& user_catalog)
    : PersonSkills([&] {
        Loaded loaded;
        for (const std::string& code : catalog_codes) {
          // Checking first keeps an absent catalog from failing the whole construction:
          // build_images opens every catalog it is given, so it gets only those found.
          const bool on_drive = drives.exists(catalog_file_name(skill_drive, code));
          (on_drive ? loaded.catalogs : loaded.missing).push_back(code);
        }
        loaded.images = build_images(drives, skill_drive, loaded.catalogs, user_catalog);
        return loaded;
      }()) {}

// table_ is given both files, so table_file_ and index_file_ must stay declared before it in the
// class; members are initialized in that order.
PersonSkills::PersonSkills(Loaded&& loaded)
    : table_file_(RecordFile::in_memory(skill_record_length, std::move(loaded.images.table))),
      index_file_(RecordFile::in_memory(skill_index_record_length, std::move(loaded.images.index))),
      table_(table_file_, loaded.images.catalog_skills, &index_file_),
      catalogs_(std::move(loaded.catalogs)),
      missing_(std::move(loaded.missing)) {}

std::string PersonSkills::name_of_record(long r) const {
  // Also takes in the 0 that record_of_code gives for an unknown code, which is how name_of comes
  // to return nullopt for it.
  if (r < 1 || r > table_.record_count()) return "";
  return trimmed_of_blanks_and_nuls(table_.record(r).name());
}

std::optional<std::string> PersonSkills::name_of(std::int16_t code) const {
  std::string name = name_of_record(record_of_code(code));
  if (name.empty()) return std::nullopt;  // unknown, or a free user-catalog slot
  return name;
}

std::array<std::string, user_catalog_size> PersonSkills::user_catalog() const {
  std::array<std::string, user_catalog_size> names;
  for (int k = 1; k <= user_catalog_size; ++k)
    names[static_cast<std::size_t>(k - 1)] = table_.user_skill(k);
  return names;
}

std::optional<int> PersonSkills::free_user_slot() const {
  for (int k = 1; k <= user_catalog_size; ++k) {
    // A slot of only spaces or NULs trims to nothing and so counts as free.
    if (trimmed_of_blanks_and_nuls(table_.user_skill(k)).empty()) return k;
  }
  return std::nullopt;
}

void PersonSkills::add_user_skill(int k, const std::string& name) {
  table_.write_user_skill(k, name);
}

}  // namespace vocato::records
