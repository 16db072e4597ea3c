/*
 * Turns fixed-size records into screen lines, field lists, menu items and help pages. Both
 * factories, read and from_bytes, end in the constructor, which scans the records once and notes
 * for each section where its A and B groups start. Section lookups go from those notes through
 * group_records, which clips to the records held; help pages skip the notes and search the records
 * on each call.
 */
#include "records/screen_definitions.h"

#include <algorithm>
#include <utility>

namespace vocato::records {

LineRole line_role(std::string_view attributes) {
  const auto has = [attributes](char letter) {
    return attributes.find(letter) != std::string_view::npos;
  };
  if (has('I')) return LineRole::bar;
  if (has('H') && has('U')) return LineRole::data;
  if (has('H')) return LineRole::emphasis;
  if (has('U')) return LineRole::field;
  return LineRole::normal;
}

namespace {

std::vector<ScreenLine> lines_of(std::span<const ScreenRecord> group) {
  std::vector<ScreenLine> lines;
  lines.reserve(group.size());
  for (const ScreenRecord& record : group) {
    std::string attributes = record.attributes();
    // Taken before the push, because the attributes are moved away there.
    const LineRole role = line_role(attributes);
    lines.push_back({record.row(), std::move(attributes), record.line_text(), role});
  }
  return lines;
}

}  // namespace

ScreenDefinitions::ScreenDefinitions(std::vector<ScreenRecord> records)
    : records_(std::move(records)) {
  // Cut before the scan, so that every noted header number refers to a record that is kept.
  if (record_count() > max_records) records_.resize(static_cast<std::size_t>(max_records));
  for (long number = 1; number <= record_count(); ++number) {
    const ScreenRecord& header = record(number);
    const auto group = header.header_group();
    const int section = header.number();
    if (!group || section < 1 || section > section::max) continue;
    // Clipped to what follows the header: with 10 records, a header at 8 that claims 5 gets 2.
    const auto count = static_cast<int>(std::min<long>(header.count(), record_count() - number));
    SectionGroups& groups = sections_[static_cast<std::size_t>(section)];
    if (*group == 'A') {
      groups.a_header = number;
      groups.a_count = count;
    } else {
      groups.b_header = number;
      groups.b_count = count;
    }
  }
}

ScreenDefinitions ScreenDefinitions::read(const platform::RecordFile& file) {
  const long count = std::min(file.record_count(), max_records);
  std::vector<ScreenRecord> records(static_cast<std::size_t>(count));
  for (long number = 1; number <= count; ++number) {
    records[static_cast<std::size_t>(number - 1)].read_from(file, number);
  }
  return ScreenDefinitions(std::move(records));
}

ScreenDefinitions ScreenDefinitions::from_bytes(std::span<const std::uint8_t> bytes) {
  // Whole-number division drops a torn tail: 200 bytes give 2 records and leave 28 unread.
  const std::size_t count =
      std::min(bytes.size() / ScreenRecord::size, static_cast<std::size_t>(max_records));
  std::vector<ScreenRecord> records(count);
  for (std::size_t i = 0; i < count; ++i) {
    records[i].copy_in(1, bytes.subspan(i * ScreenRecord::size, ScreenRecord::size));
  }
  return ScreenDefinitions(std::move(records));
}

const ScreenRecord& ScreenDefinitions::record(long number) const {
  // One shared blank serves all numbers out of range, so the returned reference stays valid.
  static const ScreenRecord blank;
  if (number < 1 || number > record_count()) return blank;
  return records_[static_cast<std::size_t>(number - 1)];
}

SectionGroups ScreenDefinitions::groups(int section) const {
  if (section < 1 || section > section::max) return {};
  return sections_[static_cast<std::size_t>(section)];
}

std::span<const ScreenRecord> ScreenDefinitions::group_records(long header, int count) const {
  if (header < 1 || count <= 0) return {};
  // The header's number, counted from 1, is also the offset from 0 of the record after it: header
  // 3 with count 2 gives offsets 3 and 4, records 4 and 5.
  const long first = std::min(header, record_count());
  const long last = std::min(header + count, record_count());
  return std::span<const ScreenRecord>(records_).subspan(static_cast<std::size_t>(first),
                                                         static_cast<std::size_t>(last - first));
}

std::vector<ScreenLine> ScreenDefinitions::screen_lines(int section) const {
  const SectionGroups g = groups(section);
  return lines_of(group_records(g.a_header, g.a_count));
}

FieldList ScreenDefinitions::field_list(int section) const {
  const SectionGroups g = groups(section);
  std::string joined;
  for (const ScreenRecord& record : group_records(g.b_header, g.b_count)) {
    // Joined without separators, as descriptors are found by their place in the text.
    joined += record.line_text();
  }
  return FieldList(joined);
}

std::vector<std::string> ScreenDefinitions::menu_items(int section) const {
  std::vector<std::string> items;
  for (ScreenLine& line : screen_lines(section)) {
    // The explicit length 2 keeps the NUL in the set; a plain literal would end before it. An
    // all-blank line becomes an empty item and is not dropped, so items keep the positions of
    // their lines.
    const auto last = line.text.find_last_not_of(std::string_view(" \0", 2));
    line.text.resize(last == std::string::npos ? 0 : last + 1);
    items.push_back(std::move(line.text));
  }
  return items;
}

std::vector<ScreenLine> ScreenDefinitions::help_page(int page) const {
  for (long number = 1; number <= record_count(); ++number) {
    if (record(number).number() == page) {
      // The first match settles the page, even when its count gives no lines.
      return lines_of(group_records(number, record(number).count()));
    }
  }
  return {};
}

}  // namespace vocato::records
