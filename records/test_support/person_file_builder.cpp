/*
 * Writes test fixtures to disk: the file set of a person, and a working skill table with its
 * index. The builder collects history records in memory; write() stores them in the order added
 * and derives the sorted index from their keys, so a test has to finish its records before calling
 * it. The skill table function works without the builder and takes its index from the record
 * numbers the sorted skills end up with.
 */
#include "records/test_support/person_file_builder.h"

#include <algorithm>
#include <fstream>
#include <numeric>

#include "records/catalog_slot.h"
#include "records/decimal_text.h"
#include "records/index_entry.h"
#include "records/skill_files.h"
#include "records/skill_record.h"

namespace vocato::records::test {

namespace {

template <class Record>
void append(std::ofstream& out, const Record& record) {
  const auto bytes = record.bytes();
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::ofstream create(const std::filesystem::path& path) {
  return std::ofstream(path, std::ios::binary | std::ios::trunc);
}

}  // namespace

PersonFileBuilder::PersonFileBuilder(std::string_view name, const PersonCode& code)
    : code_(code), header_(HeaderRecord::for_new_person(code, name)) {
  header_.set_saved_key_tail();
}

HistoryRecord& PersonFileBuilder::add(std::uint8_t type, std::uint16_t sort_value,
                                      std::uint8_t part) {
  RecordKey key(code_, type, {}, part);
  key.set_sort_value(sort_value);
  // A deque keeps references to its elements valid when one is added at the end; a vector could
  // move them.
  HistoryRecord& record = records_.emplace_back();
  record.set_key(key);
  return record;
}

void PersonFileBuilder::write(const std::filesystem::path& directory,
                              std::string_view file_name) const {
  const std::string base = std::string(file_name) + ".";
  {
    // The inner blocks close each file, and so flush it, before the next one is created.
    auto out = create(directory / (base + "DMO"));
    append(out, header_);
    append(out, header_extension_);
  }
  {
    auto out = create(directory / (base + "OMN"));
    for (const HistoryRecord& record : records_) append(out, record);
  }
  {
    // Sorts positions instead of records, since the index must lead to a record's place in the OMN
    // file. Records with equal keys stay in the order added.
    std::vector<std::size_t> order(records_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return records_[a].key() < records_[b].key();
    });
    auto out = create(directory / (base + "OKY"));
    for (const std::size_t i : order) {
      // Record numbers start at 1: the record added third has i = 2 and is entered as 3.
      append(out, IndexEntry(records_[i].key(), static_cast<std::int16_t>(i + 1)));
    }
  }
  auto out = create(directory / (base + "CAT"));
  for (int slot = 1; slot <= user_catalog_size; ++slot) append(out, CatalogSlot{});
}

void write_working_skill_table(const std::filesystem::path& directory,
                               std::vector<NamedSkill> skills,
                               const std::vector<std::string>& user_catalog) {
  std::sort(skills.begin(), skills.end(), [](const NamedSkill& a, const NamedSkill& b) {
    return compare_bytes(padded_skill_name(a.second), padded_skill_name(b.second)) < 0;
  });
  // Added after the sort, so the user slots stay at the end whatever their names; names beyond the
  // tenth are ignored.
  for (int k = 1; k <= user_catalog_size; ++k) {
    const auto slot = static_cast<std::size_t>(k - 1);
    skills.emplace_back(user_skill_code(k), slot < user_catalog.size() ? user_catalog[slot] : "");
  }
  std::vector<std::pair<std::string, std::int16_t>> index;
  {
    auto out = create(directory / "TMP.SKL");
    for (std::size_t r = 0; r < skills.size(); ++r) {
      append(out, SkillRecord(skills[r].first, skills[r].second));
      // The record number is taken before the index gets its own order: with ten skills, user slot
      // 1 is record 11.
      index.emplace_back(skill_code_text(skills[r].first), static_cast<std::int16_t>(r + 1));
    }
  }
  std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) {
    return compare_bytes(a.first, b.first) < 0;
  });
  auto out = create(directory / "SKILL.TBL");
  for (const auto& [text, position] : index) {
    // std::stoi skips the leading blank, so " 10" becomes 10 again.
    append(out, SkillIndexEntry(static_cast<std::int16_t>(std::stoi(text)), position));
  }
}

}  // namespace vocato::records::test
