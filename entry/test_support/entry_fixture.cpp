/*
 * Sets up a data-entry session for tests on drive B, with the person's files open, a header for a
 * new person and a fresh journal. The constructor writes the header, opens the files and then
 * starts the session, which reads that header back. Sections are loaded on request from the
 * person's index into the session's table.
 */
#include "entry/test_support/entry_fixture.h"

#include <filesystem>

#include "entry/journal.h"
#include "records/header_record.h"
#include "records/keyed_lookup.h"
#include "records/person_files.h"

namespace vocato::entry::testing {

// Gives the key fields of a section's form in order. groups repeats part 1, so section 3 yields
// {51, 1} four times; parts lists different parts of one type, which lets sections 7 and 8 share
// type 20 with parts 1 to 4 and 5 to 9. A section without a case has no key fields.
std::vector<GroupKind> form_key_fields(int section) {
  const auto parts = [](std::uint8_t type, std::initializer_list<std::uint8_t> numbers) {
    std::vector<GroupKind> kinds;
    for (const std::uint8_t part : numbers) kinds.push_back({type, part});
    return kinds;
  };
  const auto groups = [](std::uint8_t type, int count) {
    return std::vector<GroupKind>(static_cast<std::size_t>(count), GroupKind{type, 1});
  };
  switch (section) {
    case 2:
      return groups(50, 1);
    case 3:
      return groups(51, 4);
    case 4:
      return groups(52, 6);
    case 5:
      return groups(54, 6);
    case 6:
      return groups(56, 6);
    case 7:
      return parts(20, {1, 2, 3, 4});
    case 8:
      return parts(20, {5, 6, 7, 8, 9});
    case 9:
      return groups(30, 4);
    case 10:
      return parts(40, {1, 2, 3, 4});
    case 11:
      return parts(40, {5, 6, 7, 8, 9});
    case 12:
      return groups(45, 3);
    case 13:
      return groups(70, 6);
    case 14:
      return groups(72, 6);
    case 15:
      return groups(74, 6);
    case 16:
      return parts(80, {1, 2, 3, 4, 5, 6});
    case 17:
      return groups(90, 2);
    default:
      return {};
  }
}

records::HistoryRecord history_record(const records::PersonCode& person, std::uint8_t type,
                                      records::SortBytes sort_bytes, std::uint8_t part) {
  records::HistoryRecord record;
  record.set_key(records::RecordKey(person, type, sort_bytes, part));
  return record;
}

EntryFixture::EntryFixture()
    : person_(records::person_code_from("LEEBEXAMPL")), files_(drive_.drives(), 'B', "LEE") {
  {
    platform::RecordFile dmo = records::open_person_file(
        drive_.drives(), 'B', "LEE", records::PersonFile::header, platform::OpenMode::output);
    records::HeaderRecord::for_new_person(person_, "Lee B. Example").write_to(dmo, 1);
  }
  files_.open();
  start_session();
}

// The old journal is discarded before the session that owns it is replaced, and the new one starts
// last. The files must be open by now, since the header is read from them.
void EntryFixture::start_session() {
  session_.journal.discard();
  session_ = EntrySession{};
  session_.person_code = person_;
  session_.header.read_from(files_.header(), 1);
  session_.header.set_saved_key_tail();
  session_.journal = Journal::start(drive_.drives());
}

void EntryFixture::load_section(int section) {
  const std::vector<GroupKind> kinds = form_key_fields(section);
  // The index is counted at each call, so entries stored since the last load are included.
  const long n = records::count_records(files_.index(), records::LookupFile::person_index);
  load_section_rows(session_.table, files_.index(), n, person_, section, kinds);
  session_.loaded_sections.set(static_cast<std::size_t>(section));
}

std::vector<std::uint8_t> EntryFixture::bytes_of(const std::string& name) const {
  // TEMP.DAT is the one name without the person's prefix: "OMN" reads LEE.OMN.
  return drive_.bytes_of(name == "TEMP.DAT" ? name : "LEE." + name);
}

bool EntryFixture::exists(const std::string& name) const {
  return std::filesystem::exists(drive_.dir() / name);
}

}  // namespace vocato::entry::testing
