/*
 * Supplies history tests with the shipped form definitions, a full set of history groups and a
 * person whose files and entry session are open on a scratch drive. HistoryBuilder creates the
 * groups in memory, section by section, drawing skill codes from one running counter, so the order
 * of its calls decides which code each field gets. HistoryFixture writes the header, opens the
 * files and begins a session; journal_inserts can then put such groups into that session's journal
 * and table.
 */
#include "history/test_support/history_fixture.h"

#include <filesystem>
#include <span>
#include <string>

#include "history/group_journal.h"
#include "history/journal.h"
#include "history/session_save.h"
#include "platform/test_support/scratch_directory.h"
#include "records/dates.h"
#include "records/header_record.h"
#include "records/keyed_lookup.h"
#include "records/person_files.h"
#include "records/sort_value.h"

namespace vocato::history::testing {

const records::ScreenDefinitions& shipped_forms() {
  // The file is read and parsed on the first call only; later calls return the same object, which
  // lives until the program ends.
  static const records::ScreenDefinitions forms = [] {
    const std::string bytes = vocato::testing::read_file(std::filesystem::path(VOCATO_DATA_DIR) /
                                                         "system" / "CVFORMS.SCN");
    return records::ScreenDefinitions::from_bytes(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }();
  return forms;
}

std::vector<GroupKind> form_key_fields(int section) {
  return key_fields_from(shipped_forms())(section);
}

records::HistoryRecord history_record(const records::PersonCode& person, std::uint8_t type,
                                      records::SortBytes sort_bytes, std::uint8_t part) {
  records::HistoryRecord record;
  record.set_key(records::RecordKey(person, type, sort_bytes, part));
  return record;
}

namespace {

// Builds the groups of one history, section by section, page by page.
class HistoryBuilder {
 public:
  explicit HistoryBuilder(const records::PersonCode& person) : person_(person) {}

  // Call once per builder, as the groups are moved out at the end. The counts are 1 + 12 + 54 + 9
  // + 4 + 54 + 3 + 54 + 6 + 10 = 207.
  std::vector<HistoryGroup> build() {
    records::HistoryRecord school = group(50, records::part_one_unsorted_sort_bytes, 1);
    school.set_text(records::bytes_at(15, 48), "Y");
    add(2, 1, school);
    for (int k = 0; k < 12; ++k) schooling(k);
    // Types 52, 54 and 56 go to sections 4, 5 and 6; the later call sends 70, 72 and 74 to
    // sections 13, 14 and 15.
    for (const int type : {52, 54, 56}) yearly(type, 4 + (type - 52) / 2, 57);
    present_position();
    for (int k = 0; k < 4; ++k) concurrent(k);
    for (int k = 0; k < 6; ++k) past_position(k);
    for (int k = 0; k < 3; ++k) additional(k);
    for (const int type : {70, 72, 74}) yearly(type, 13 + (type - 70) / 2, 17);
    for (std::uint8_t part = 1; part <= 6; ++part) {
      // The six references share one sort value and differ only in their part number.
      records::HistoryRecord r = group(80, records::session_start_sort_bytes, part);
      r.set_text(records::bytes_at(15, 45), "REFERENCE " + std::to_string(part));
      add(16, 1, r);
    }
    for (int c = 0; c < 10; ++c) {
      records::HistoryRecord r = group(90, records::creation_sort_value(c), 1);
      r.set_text(records::bytes_at(15, 71), "NOTE " + std::to_string(c));
      // Two notes to a page: counters 0 and 1 on page 1, up to 8 and 9 on page 5.
      add(17, 1 + c / 2, r);
    }
    return std::move(groups_);
  }

 private:
  records::HistoryRecord group(std::uint8_t type, records::SortBytes sort, std::uint8_t part) {
    return history_record(person_, type, sort, part);
  }
  void add(int section, int occurrence, const records::HistoryRecord& record) {
    groups_.push_back({section, occurrence, record});
  }
  // Runs from 1 to 40 and starts again, so the 41st call returns 1.
  std::int16_t next_skill() { return static_cast<std::int16_t>(1 + skill_++ % 40); }

  // Twelve schools, four to a page and two to each of levels 1 to 6. For k = 0 and 1 the level is
  // 1 and the years are 2011 and 2008.
  void schooling(int k) {
    // Lower levels first, the newer of two schools of a level first.
    const std::int16_t completed = records::stored_year(2011 - 3 * k);
    const int level = 1 + k / 2;
    records::HistoryRecord r = group(51, records::ranked_skill_sort_value(level, completed), 1);
    r.set_int16_at(15, static_cast<std::int16_t>(completed - 400));
    r.set_int16_at(17, completed);
    r.set_text(records::bytes_at(19, 45), "STATE UNIVERSITY");
    r.set_text(records::bytes_at(70, 70), std::to_string(level));
    r.set_int16_at(96, next_skill());
    add(3, 1 + k / 4, r);
  }
  // Eighteen entries, six to a page and two to a year, from 2003 down to 1995. The first of each
  // pair gets counter 1 and the second 0, which puts the later entered one first.
  void yearly(int type, int section, int skill_position) {
    for (int k = 0; k < 18; ++k) {
      // Newest first; of two in one year the later entered first.
      const std::int16_t year = records::stored_year(2003 - k / 2);
      records::HistoryRecord r =
          group(static_cast<std::uint8_t>(type), records::year_sort_value(year, 1 - k % 2), 1);
      r.set_int16_at(15, year);
      r.set_int16_at(skill_position, next_skill());
      // The text must not overlap the two-byte skill code: with the skill at 57 it can start at
      // 17, but with the skill at 17 it has to start at 19.
      r.set_text(records::bytes_at(skill_position == 57 ? 17 : 19, 56), "ENTRY");
      add(section, 1 + k / 6, r);
    }
  }
  // Writes the nine records of one position, which share a sort value made from the start date and
  // differ by part. Parts 1 to 4 stand in first_section and parts 5 to 9 in the section after it,
  // on the same page number.
  void position(std::uint8_t type, int first_section, int occurrence, std::int16_t from,
                std::int16_t to) {
    const records::SortBytes sort = records::month_year_sort_value(from);
    const bool past = type == 40;
    for (std::uint8_t part = 1; part <= 9; ++part) {
      records::HistoryRecord r = group(type, sort, part);
      if (part == 1) {
        r.set_int16_at(15, from);
        if (past) r.set_int16_at(17, to);
        // A past position keeps its end date at 17, so its title moves to 19; both titles are 23
        // bytes long. For the present position the end date passed in is not used.
        r.set_text(records::bytes_at(past ? 19 : 17, past ? 41 : 39), "ANALYST");
      } else if (part == 2) {
        r.set_text(records::bytes_at(52, 53), "13");
      } else if (part == 5) {
        // Six two-byte codes at 15, 17 and so on to 25.
        for (int j = 0; j < 6; ++j) r.set_int16_at(15 + 2 * j, next_skill());
      } else {
        r.set_text(records::bytes_at(15, 71), "DUTIES AND ACCOMPLISHMENTS");
      }
      add(part <= 4 ? first_section : first_section + 1, occurrence, r);
    }
  }
  void present_position() { position(20, 7, 1, records::stored_date(2015, 3), 0); }
  // Each step back is four years, newest first: k = 0 runs from January 2012 to February 2015, k =
  // 5 from June 1992 to February 1995.
  void past_position(int k) {
    const std::int16_t from = records::stored_date(2012 - 4 * k, 1 + k);
    position(40, 10, 1 + k, from, records::stored_date(2015 - 4 * k, 2));
  }
  // The four positions share page 1 of section 9, from September 2011 for k = 0 back to September
  // 1996 for k = 3, with three skills each.
  void concurrent(int k) {
    const std::int16_t from = records::stored_date(2011 - 5 * k, 9);
    records::HistoryRecord r = group(30, records::month_year_sort_value(from), 1);
    r.set_int16_at(15, from);
    r.set_int16_at(17, records::stored_date(2014 - 5 * k, 6));
    for (int j = 0; j < 3; ++j) r.set_int16_at(65 + 2 * j, next_skill());
    add(9, 1, r);
  }
  // Three entries on one page, from April 1985 back to April 1979, with one skill each.
  void additional(int k) {
    const std::int16_t from = records::stored_date(1985 - 3 * k, 4);
    records::HistoryRecord r = group(45, records::month_year_sort_value(from), 1);
    r.set_int16_at(15, from);
    r.set_int16_at(17, records::stored_date(1987 - 3 * k, 8));
    r.set_int16_at(65, next_skill());
    r.set_text(records::bytes_at(124, 126), "12Y");
    add(12, 1, r);
  }

  records::PersonCode person_;
  std::vector<HistoryGroup> groups_;
  // Shared by all sections and never reset; the 177 skill fields take it through the 40 codes four
  // times and 17 codes further.
  int skill_ = 0;
};

}  // namespace

std::vector<HistoryGroup> largest_history_groups(const records::PersonCode& person) {
  return HistoryBuilder(person).build();
}

// drive_ is declared before files_ in the class and so exists when files_ is built from its
// drives.
HistoryFixture::HistoryFixture()
    : person_(records::person_code_from("LEEBEXAMPL")), files_(drive_.drives(), 'B', "LEE") {
  {
    // The inner block ends this file object's life before files_.open() opens the person's files.
    platform::RecordFile dmo = records::open_person_file(
        drive_.drives(), 'B', "LEE", records::PersonFile::header, platform::OpenMode::output);
    records::HeaderRecord::for_new_person(person_, "Lee B. Example").write_to(dmo, 1);
  }
  files_.open();
  start_session();
}

void HistoryFixture::start_session() {
  // The session held so far is aborted before it is replaced. The constructor also comes through
  // here, with a session that has not begun yet.
  abort_session(session_);
  session_ = begin_session(files_.header());
  open_journal(session_, drive_.drives());
}

void HistoryFixture::load_section(int section) {
  // The qualifier is needed: inside the class the plain name would find this member function
  // instead.
  history::load_section(session_, files_.index(), section, form_key_fields(section));
}

std::vector<std::uint8_t> HistoryFixture::bytes_of(const std::string& name) const {
  // "OMN" becomes LEE.OMN, while TEMP.DAT is taken as it stands because it carries no person's
  // name.
  return drive_.bytes_of(name == "TEMP.DAT" ? name : "LEE." + name);
}

bool HistoryFixture::exists(const std::string& name) const {
  // Unlike bytes_of, this takes the whole file name, such as LEE.OMN.
  return std::filesystem::exists(drive_.dir() / name);
}

}  // namespace vocato::history::testing

namespace vocato::history::testing {

void HistoryFixture::journal_inserts(const std::vector<HistoryGroup>& groups) {
  for (const HistoryGroup& g : groups) {
    // The blank record key says that no stored record stands behind the group, so it is journalled
    // as a new one.
    journal_group(session_,
                  {g.section, g.occurrence, records::RecordKey(), g.record, ChangeMark::changed});
  }
  // Done once, after all groups are in the table, so the rows are ordered and numbered together.
  sort_and_renumber(session_.table);
}

}  // namespace vocato::history::testing
