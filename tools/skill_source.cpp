/*
 * Turns the text of a skill list into entries, or into refusals that carry a line number, and
 * packs entries into records of one fixed size. Parsing goes on after a refused line, so one run
 * collects a refusal for each bad line. Entries can therefore be present beside errors, and a
 * caller has to look at ok() before encoding them. The check across lists works on sources already
 * parsed and sees only the entries that were kept.
 */
#include "skill_source.h"

#include <charconv>
#include <map>
#include <unordered_map>
#include <utility>

namespace vocato::tools {

namespace {

// Returns an empty string when the name may be stored, else the reason.
std::string check_name(std::string_view name) {
  if (const std::size_t bad = first_unprintable(name); bad != std::string_view::npos) {
    return concat("skill name ", in_quotes(name),
                  " has a character that is not printable ASCII at position ", bad + 1);
  }
  for (char c : name) {
    if (c >= 'a' && c <= 'z') {
      return concat("skill name ", in_quotes(name),
                    " has lower case letters; write it in upper case");
    }
  }
  // Every byte is known to be printable ASCII by now, so size() counts characters as well as
  // bytes.
  if (name.size() > kSkillNameLength) {
    return concat("skill name ", in_quotes(name), " is ", name.size(), " characters long; at most ",
                  kSkillNameLength, " fit");
  }
  return {};
}

}  // namespace

SkillSource parse_skill_source(std::string_view text, std::string file) {
  SkillSource source;
  source.file = std::move(file);
  std::unordered_map<int, int> code_lines;
  std::map<std::string, int, std::less<>> name_lines;
  int line_number = 0;
  for (std::string_view raw : split_lines(text)) {
    ++line_number;
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    auto refuse = [&](std::string message) {
      source.errors.push_back({source.file, line_number, std::move(message)});
    };

    std::size_t split = 0;
    while (split < line.size() && !is_blank(line[split])) ++split;
    const std::string_view code_text = line.substr(0, split);
    const std::string_view name = trim(line.substr(split));
    if (name.empty()) {
      refuse(concat("malformed line ", in_quotes(line), "; expected CODE NAME"));
      continue;
    }

    long long code = 0;
    const char* last = code_text.data() + code_text.size();
    const auto [end, ec] = std::from_chars(code_text.data(), last, code);
    // from_chars stops at the first character it cannot use: "12x" leaves end before last, and
    // "+5" is refused because no plus sign is accepted. A number too long for long long still
    // consumes all its digits, so it passes here and is caught by the range check.
    if (ec == std::errc::invalid_argument || end != last) {
      refuse(concat("malformed line: skill code ", in_quotes(code_text), " is not a whole number"));
      continue;
    }
    // After an overflow code is still 0, which is why the message shows code_text instead.
    if (ec == std::errc::result_out_of_range || code <= 0 || code > kMaxSkillCode) {
      refuse(concat("skill code ", code_text, " is out of range; use 1 to ", kMaxSkillCode));
      continue;
    }
    if (code >= kUserCatalogFirstCode && code <= kUserCatalogLastCode) {
      refuse(concat("skill code ", code, " is reserved for the user catalog (",
                    kUserCatalogFirstCode, "-", kUserCatalogLastCode, ")"));
      continue;
    }

    if (std::string reason = check_name(name); !reason.empty()) {
      refuse(std::move(reason));
      continue;
    }

    const auto [code_it, new_code] = code_lines.try_emplace(static_cast<int>(code), line_number);
    if (!new_code) {
      refuse(concat("skill code ", code, " is already used on line ", code_it->second));
      continue;
    }
    const auto [name_it, new_name] = name_lines.try_emplace(std::string(name), line_number);
    if (!new_name) {
      refuse(concat("skill name ", in_quotes(name), " is already used on line ", name_it->second));
      continue;
    }
    source.skills.push_back({static_cast<std::int16_t>(code), std::string(name), line_number});
  }
  return source;
}

SkillSource load_skill_source(const std::filesystem::path& path) {
  return load_source<SkillSource>(path, parse_skill_source);
}

std::vector<Diagnostic> check_codes_across_files(std::span<const SkillSource> sources) {
  struct Place {
    const std::string* file;
    int line;
  };
  std::unordered_map<int, Place> first_use;
  std::vector<Diagnostic> errors;
  for (const SkillSource& source : sources) {
    for (const SkillEntry& skill : source.skills) {
      // try_emplace keeps the first place found, so a code in three lists gives two reports, both
      // naming the first list. Files are compared by address, not by name: the same path passed
      // twice counts as two sources.
      const auto [it, inserted] =
          first_use.try_emplace(skill.code, Place{&source.file, skill.line});
      // Repeats inside one file are the parser's to report.
      if (!inserted && it->second.file != &source.file) {
        errors.push_back({source.file, skill.line,
                          concat("skill code ", skill.code, " is already used in ",
                                 *it->second.file, ":", it->second.line)});
      }
    }
  }
  return errors;
}

std::string encode_skill_records(std::span<const SkillEntry> skills) {
  std::string bytes;
  bytes.reserve(skills.size() * kSkillRecordSize);
  for (const SkillEntry& skill : skills) {
    const records::SkillRecord record(skill.code, skill.name);
    bytes.append(reinterpret_cast<const char*>(record.bytes().data()), record.bytes().size());
  }
  return bytes;
}

}  // namespace vocato::tools
