#include "pick/kept_skill_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/durability.h"
#include "platform/kept_file.h"
#include "platform/platform_error.h"
#include "records/skill_files.h"
#include "records/working_skill_table.h"

namespace vocato::pick {

namespace {

// The kept file: the magic, the sources' fingerprint, the lengths of the
// table and of the index, a hash of their bytes, then the bytes of both.
// A new magic is needed whenever the build makes other bytes from the same
// sources.
constexpr std::string_view magic = "VOCSKT02";
constexpr std::size_t head_size = magic.size() + 4 * sizeof(std::uint64_t);
constexpr std::size_t max_table_bytes =
    records::skill_table_capacity * records::skill_record_length;
constexpr std::size_t max_index_bytes =
    records::skill_table_capacity * records::skill_index_record_length;
constexpr std::size_t max_kept_bytes = head_size + max_table_bytes + max_index_bytes;
// No build reads more than this of a source; a larger one is not
// fingerprinted, and the table is built from it every time.
constexpr std::uint64_t max_source_bytes = std::uint64_t{1} << 20;

// FNV-1a over 64-bit words (a short tail byte by byte): each step is a
// bijection of the state, so every change of a single byte changes the
// hash, at an eighth of the multiplications of a byte-wise FNV-1a.
class Hash {
 public:
  void add(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at, sizeof word);
      mix(word);
    }
    for (; at < bytes.size(); ++at) mix(bytes[at]);
  }
  void add(std::string_view text) {
    add(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  void add(std::uint64_t number) { mix(number); }
  std::uint64_t value() const { return value_; }

 private:
  void mix(std::uint64_t word) { value_ = (value_ ^ word) * prime; }

  static constexpr std::uint64_t prime = 0x100000001b3;
  std::uint64_t value_ = 0xcbf29ce484222325;
};

std::uint64_t hash_of(const BuiltSkillTable& built) {
  Hash hash;
  hash.add(std::uint64_t{built.table.size()});
  hash.add(built.table);
  hash.add(built.index);
  return hash.value();
}

void put_number(std::vector<std::uint8_t>& out, std::uint64_t number) {
  for (int shift = 0; shift < 64; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((number >> shift) & 0xFF));
  }
}

std::uint64_t number_at(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint64_t number = 0;
  for (std::size_t k = 0; k < sizeof number; ++k) {
    number |= std::uint64_t{bytes[at + k]} << (8 * k);
  }
  return number;
}

}  // namespace

std::optional<std::uint64_t> fingerprint_sources(platform::Drives& drives,
                                                 const std::vector<std::string>& names) {
  Hash hash;
  try {
    for (const std::string& name : names) {
      platform::RecordFile source = drives.open(name, 1, platform::OpenMode::input);
      if (source.length_bytes() > max_source_bytes) return std::nullopt;
      const std::vector<std::uint8_t> bytes = source.contents();
      source.close();
      hash.add(name);
      hash.add(std::uint64_t{bytes.size()});
      hash.add(bytes);
    }
  } catch (const platform::PlatformError&) {
    return std::nullopt;
  }
  return hash.value();
}

std::optional<BuiltSkillTable> kept_skill_table(platform::Drives& drives, char skill_drive,
                                                std::uint64_t fingerprint) {
  const auto kept =
      platform::KeptFile(drives, skill_drive, platform::kept_skill_table_name).read(max_kept_bytes);
  if (!kept || kept->size() < head_size) return std::nullopt;
  const std::span<const std::uint8_t> bytes(*kept);
  if (!std::equal(magic.begin(), magic.end(), bytes.begin())) return std::nullopt;
  std::size_t at = magic.size();
  const std::uint64_t sources = number_at(bytes, at);
  const std::uint64_t table_size = number_at(bytes, at += 8);
  const std::uint64_t index_size = number_at(bytes, at += 8);
  const std::uint64_t stored_hash = number_at(bytes, at += 8);
  if (sources != fingerprint || table_size > max_table_bytes || index_size > max_index_bytes ||
      head_size + table_size + index_size != bytes.size()) {
    return std::nullopt;
  }
  const auto table_end = bytes.begin() + static_cast<std::ptrdiff_t>(head_size + table_size);
  BuiltSkillTable built{{bytes.begin() + head_size, table_end}, {table_end, bytes.end()}};
  if (hash_of(built) != stored_hash) return std::nullopt;
  return built;
}

void keep_skill_table(platform::Drives& drives, char skill_drive, std::uint64_t fingerprint,
                      const BuiltSkillTable& built) {
  std::vector<std::uint8_t> bytes(magic.begin(), magic.end());
  put_number(bytes, fingerprint);
  put_number(bytes, built.table.size());
  put_number(bytes, built.index.size());
  put_number(bytes, hash_of(built));
  bytes.insert(bytes.end(), built.table.begin(), built.table.end());
  bytes.insert(bytes.end(), built.index.begin(), built.index.end());
  try {
    platform::KeptFile(drives, skill_drive, platform::kept_skill_table_name).replace(bytes);
  } catch (const platform::PlatformError&) {
    // The next run builds the table again.
  }
}

}  // namespace vocato::pick
