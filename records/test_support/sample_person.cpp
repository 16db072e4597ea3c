/*
 * Provides two ready-made persons for tests: one with plausible entries of many kinds, and one
 * filled up to 207 history records. Both are built with the same helpers, which put text, dates
 * and skill codes at fixed byte positions of a record. The header repeats part of what the records
 * say, so a change to an entry of the sample person may need the same change there. The builders
 * are returned unwritten, and a test can still alter them before it calls write().
 */
#include "records/test_support/sample_person.h"

#include <stdexcept>
#include <string>

#include "records/dates.h"

namespace vocato::records::test {

namespace {

// Sort values as the save computes them: newest first for dated entries.
std::uint16_t newest_first(std::int16_t date) {
  // March 2019, stored as 11903, gives 19999 - 11903 = 8096; July 2003, 10307, gives 9692 and so
  // sorts after it.
  return newest_first_value(date);
}

void put_byte(HistoryRecord& record, int at, char value) {
  record.set_byte_at(at, static_cast<std::uint8_t>(value));
}

// What goes into one position slot of the header. Callers fill it by position in braces, so the
// order of the fields matters; `months` is ignored when `blank_duration` is set.
struct SlotFacts {
  std::int16_t from = 0;
  std::int16_t to = 0;
  std::int16_t months = 0;
  bool blank_duration = false;
  std::array<std::int16_t, 6> skills{};
  char employment = '1';
  char supervision = '1';
  char mark = 'N';
};

void put_slot(HeaderRecord& header, int k, const SlotFacts& facts) {
  PositionSlot slot;
  if (facts.blank_duration) {
    slot.set_duration_blank();
  } else {
    slot.set_duration(facts.months);
  }
  for (int j = 1; j <= 6; ++j)
    slot.set_skill_code(j, facts.skills[static_cast<std::size_t>(j - 1)]);
  slot.set_byte_at(15, static_cast<std::uint8_t>(facts.employment));
  slot.set_byte_at(16, static_cast<std::uint8_t>(facts.supervision));
  slot.set_training_mark(static_cast<std::uint8_t>(facts.mark));
  slot.set_from_date(facts.from);
  slot.set_to_date(facts.to);
  header.set_position_slot(k, slot);
}

// Six two-byte codes take bytes 15-26, from j = 0 at 15 to j = 5 at 25. A 0 stands for no skill.
void put_skills(HistoryRecord& part5, const std::array<std::int16_t, 6>& skills) {
  for (int j = 0; j < 6; ++j) part5.set_int16_at(15 + 2 * j, skills[static_cast<std::size_t>(j)]);
}

}  // namespace

// `first` and `last` count from 1 and both belong to the field: 17 to 39 is 23 bytes.
void put_text(HistoryRecord& record, int first, int last, std::string_view text) {
  record.set_text(bytes_at(first, last), text);
}

// `yymm` is the year since 1900 times 100 plus the month: 11903 is March 2019. Where just the year
// is given the month is 0, as in 12100.
void put_date(HistoryRecord& record, int at, std::int16_t yymm) {
  record.set_int16_at(at, yymm);
}

// Holds all ten codes the two persons use, so their skills can be looked up once the table is
// written. The list is in code order; write_working_skill_table sorts it by name.
std::vector<NamedSkill> sample_skills() {
  return {{1012, "INTERVIEWING"},     {1025, "REPORT WRITING"},     {1061, "COMPUTER LITERACY"},
          {1097, "COORDINATING"},     {1121, "SHIPPING/RECEIVING"}, {1145, "RESEARCH"},
          {1157, "CUSTOMER SERVICE"}, {1181, "STAFF TRAINING"},     {1193, "DELIVERY"},
          {1253, "LOADING/UNLOADING"}};
}

// Sections are added in the order 20, 40, 30, 45, 50 and upwards, and write() keeps that order in
// the record file; the order by key exists in the index alone.
PersonFileBuilder sample_person() {
  PersonFileBuilder person("Lee B. Example");
  HeaderRecord& header = person.header();
  header.set_text(bytes_at(71, 99), "12 Harbour Road");
  header.set_text(bytes_at(100, 122), "Springfield");
  header.set_text(bytes_at(123, 124), "IL");
  header.set_text(bytes_at(125, 129), "62701");
  header.set_text(bytes_at(130, 133), "1234");
  header.set_text(bytes_at(134, 143), "2175550123");
  header.set_text(bytes_at(144, 157), "21755501990042");
  header.set_text(bytes_at(158, 199), "lee@example.org");
  person.header_extension().set_text(bytes_at(1, 60), "linkedin.com/in/leeb");

  // Present position since March 2019: part 1 address, 2 employment and
  // duties, 3 more duties, 5 skills, 6-7 accomplishments.
  const std::int16_t present_from = 11903;
  // The parts of the position share this value, 8096, and are told apart by the part number.
  const std::uint16_t present_key = newest_first(present_from);
  HistoryRecord& present = person.add(20, present_key, 1);
  put_date(present, 15, present_from);
  put_text(present, 17, 39, "Operations Manager");
  put_text(present, 40, 62, "Prairie Freight Co.");
  put_text(present, 63, 91, "400 Depot St.");
  put_text(present, 92, 114, "Springfield");
  put_text(present, 115, 116, "IL");
  put_text(present, 117, 125, "62702");
  HistoryRecord& present_2 = person.add(20, present_key, 2);
  put_text(present_2, 15, 51, "Dana Reyes  2175550111 Y40 25");
  put_byte(present_2, 52, '1');
  put_byte(present_2, 53, '3');
  put_text(present_2, 54, 110, "Runs the dispatch office of a regional freight carrier.");
  HistoryRecord& present_3 = person.add(20, present_key, 3);
  put_text(present_3, 15, 71, "Plans daily routes for 40 trucks and 60 drivers.");
  put_text(present_3, 72, 128, "Hires and trains the dispatch staff.");
  const std::array<std::int16_t, 6> present_skills{1097, 1157, 1181, 1025, 0, 0};
  put_skills(person.add(20, present_key, 5), present_skills);
  HistoryRecord& present_6 = person.add(20, present_key, 6);
  put_text(present_6, 15, 71, "Cut empty miles by 18% with a new routing plan.");
  put_text(present_6, 72, 128, "Saved $240,000 in fuel in the first year.");
  HistoryRecord& present_7 = person.add(20, present_key, 7);
  put_text(present_7, 15, 71, "Brought on-time deliveries from 88% to 97%.");
  put_text(present_7, 72, 128, "");
  header.set_present_start_date(present_from);
  // Slot 1 is the present position. Its end date is 0 and its duration blank because it is still
  // held; the skills are the same array as in part 5.
  put_slot(header, 1, {present_from, 0, 0, true, present_skills, '1', '3', 'N'});

  // Past positions: July 2003 to February 2019, and June 1998 to June 2003.
  struct Past {
    std::int16_t from, to;
    const char* title;
    const char* employer;
    const char* city;
    std::array<std::int16_t, 6> skills;
    char supervision;
    const char* accomplishment;
  };
  // Newest first, so they take header slots 2 and 3 in turn. A 0 between codes is a gap that is
  // kept: the first position has its codes in places 1, 2 and 4.
  const Past pasts[] = {
      {10307,
       11902,
       "Shift Supervisor",
       "Metro Couriers",
       "Peoria",
       {1097, 1181, 0, 1025, 0, 0},
       '2',
       "Trained 25 new couriers a year."},
      {9806,
       10306,
       "Dispatcher",
       "Lakeside Transport",
       "Decatur",
       {1097, 1157, 0, 1061, 0, 0},
       '1',
       "Moved the dispatch log from paper to computer."},
  };
  int slot = 2;
  for (const Past& past : pasts) {
    const std::uint16_t key = newest_first(past.from);
    HistoryRecord& part1 = person.add(40, key, 1);
    put_date(part1, 15, past.from);
    put_date(part1, 17, past.to);
    put_text(part1, 19, 41, past.title);
    put_text(part1, 42, 64, past.employer);
    put_text(part1, 65, 93, "1 Main St.");
    put_text(part1, 94, 116, past.city);
    put_text(part1, 117, 118, "IL");
    put_text(part1, 119, 127, "61602");
    HistoryRecord& part2 = person.add(40, key, 2);
    put_byte(part2, 52, '1');
    put_byte(part2, 53, past.supervision);
    put_text(part2, 54, 110, "Dispatched drivers and kept the delivery records.");
    put_skills(person.add(40, key, 5), past.skills);
    HistoryRecord& part6 = person.add(40, key, 6);
    put_text(part6, 15, 71, past.accomplishment);
    // The result is used without a test, so both dates must be ones that duration_months can
    // measure.
    const auto months = duration_months(past.from, past.to);
    put_slot(header, slot++,
             {past.from, past.to, static_cast<std::int16_t>(*months), false, past.skills, '1',
              past.supervision, 'N'});
  }

  // A concurrent position still held.
  HistoryRecord& concurrent = person.add(30, newest_first(11504), 1);
  put_date(concurrent, 15, 11504);
  put_date(concurrent, 17, 0);  // no end: a blank date is stored as 0, as are blank skills
  for (const int at : {65, 67, 69}) concurrent.set_int16_at(at, 0);
  put_text(concurrent, 19, 41, "Volunteer Coach");
  put_text(concurrent, 42, 64, "Springfield Youth Club");
  put_text(concurrent, 71, 127, "Coaches an under-12 soccer team on weekends.");

  // An additional past position before 1998.
  HistoryRecord& additional = person.add(45, newest_first(9501), 1);
  put_date(additional, 15, 9501);
  put_date(additional, 17, 9805);
  put_text(additional, 19, 41, "Warehouse Clerk");
  put_text(additional, 42, 64, "Central Supply");
  additional.set_int16_at(65, 1121);
  put_text(additional, 67, 123, "Received and shelved stock for 30 stores.");
  put_text(additional, 124, 126, "11N");
  // The header's copy of this position. Start date, skill and details go into the entry, while the
  // end date is set separately under the same number 1; the values have to match the record above.
  AdditionalPositionEntry entry;
  entry.set_from_date(9501);
  entry.set_skill_code(1121);
  entry.set_text(AdditionalPositionEntry::details_field, "11N");
  header.set_additional_position(1, entry);
  header.set_additional_to_date(1, 9805);

  // Schools: high school, a bachelor's degree and a certificate.
  HistoryRecord& high_school = person.add(50, 0, 1);
  put_byte(high_school, 15, 'Y');
  put_date(high_school, 16, 9400);
  put_date(high_school, 18, 9009);
  put_date(high_school, 20, 9406);
  put_text(high_school, 22, 48, "Springfield High School");
  struct School {
    std::int16_t year;
    const char* school;
    const char* field;
    const char* degree;
    char level;
    std::int16_t skill;
  };
  const School schools[] = {
      {10200, "University of Illinois", "Business Admin.", "BA", '3', 1145},
      {11000, "Midwest Logistics Inst.", "Supply Chain", "CERT", '5', 1097},
  };
  for (const School& school : schools) {
    // The formula of ranked_skill_sort_value: level 3 in 10200 gives 3000 - 102 + 99 = 2997, and
    // level 5 in 11000 gives 4989. The level outweighs the year, so the older degree comes first.
    const auto sort =
        static_cast<std::uint16_t>((school.level - '0') * 1000 - school.year / 100 + 99);
    HistoryRecord& record = person.add(51, sort, 1);
    // The year counts in hundreds, so taking off 400 goes back four years: 10200 becomes 9800.
    put_date(record, 15, static_cast<std::int16_t>(school.year - 400));
    put_date(record, 17, school.year);
    put_text(record, 19, 45, school.school);
    put_text(record, 46, 65, school.field);
    put_text(record, 66, 69, school.degree);
    put_byte(record, 70, school.level);
    record.set_int16_at(96, school.skill);
  }

  // Dated entries: training (52), an award (54), a license (56).
  struct Dated {
    std::uint8_t type;
    std::int16_t year;
    const char* text;
    std::int16_t skill;
  };
  // No type has two entries of one year here, so no counter is needed to keep their sort values
  // apart: the two of type 52 get 7899 and 8799.
  const Dated dated[] = {
      {52, 12100, "Lean Operations Workshop", 1097},
      {52, 11200, "Forklift Safety Certification", 1253},
      {54, 10200, "Dean's List", 1145},
      {56, 9900, "Commercial Driver's License, Class B", 1193},
  };
  for (const Dated& d : dated) {
    HistoryRecord& record = person.add(d.type, newest_first(d.year), 1);
    put_date(record, 15, d.year);
    put_text(record, 17, 56, d.text);
    record.set_int16_at(57, d.skill);
  }

  // A publication, a presentation and a civic activity.
  struct Listed {
    std::uint8_t type;
    std::int16_t year;
    const char* first;
    const char* second;
    std::int16_t skill;
  };
  const Listed listed[] = {
      {70, 11600, "Routing Small Fleets Efficiently", "Freight Today, volume 12", 1025},
      {72, 11800, "Dispatch Without Drama", "Midwest Logistics Conference", 1012},
      {74, 11400, "Board member, Springfield Food Bank", "", 1097},
  };
  for (const Listed& l : listed) {
    HistoryRecord& record = person.add(l.type, newest_first(l.year), 1);
    put_date(record, 15, l.year);
    // The skill code stands before the texts here, at 17; in the dated entries above it follows
    // the text, at 57.
    record.set_int16_at(17, l.skill);
    put_text(record, 19, 58, l.first);
    put_text(record, 59, 98, l.second);
  }

  // One reference, and the objective in the file notes.
  HistoryRecord& reference = person.add(80, 0xFFFF, 1);
  put_text(reference, 15, 45, "Dana Reyes");
  put_text(reference, 46, 68, "Director of Operations");
  put_text(reference, 69, 91, "Prairie Freight Co.");
  put_text(reference, 92, 105, "21755501110007");
  HistoryRecord& address = person.add(80, 0xFFFF, 2);
  put_text(address, 15, 43, "400 Depot St.");
  put_text(address, 44, 66, "Springfield");
  put_text(address, 67, 68, "IL");
  put_text(address, 69, 77, "62702");
  // Read high byte first, 0x6500 is the bytes 101 and 0, which creation_sort_value gives for
  // counter 1: 100 + 1, low byte first.
  HistoryRecord& objective = person.add(90, 0x6500, 1);
  put_text(objective, 15, 71, "A senior operations role in regional logistics, where");
  put_text(objective, 72, 128, "dispatch, training and customer service come together.");

  // The usage table of the skill-bearing records, as the save packs it.
  const SkillUsage usage[] = {{1 | 2 | 64, 1097}, {1 | 4, 1145}, {2, 1253},
                              {8, 1193},          {16, 1025},    {32, 1012}};
  // The first value of a pair has one bit for each record type that carries the skill: 1097 is on
  // entries of types 51, 52 and 74 and has 1 | 2 | 64, while 1253 is on one of type 52 and has 2.
  // Skills found in positions alone, such as 1157, have no pair. The header numbers the pairs from
  // 1.
  for (std::size_t i = 0; i < std::size(usage); ++i)
    header.set_skill_usage(static_cast<int>(i + 1), usage[i]);
  return person;
}

PersonFileBuilder largest_history() {
  PersonFileBuilder person("Pat Q. Largest");
  HeaderRecord& header = person.header();
  header.set_text(bytes_at(71, 99), std::string(29, 'S'));
  header.set_text(bytes_at(100, 122), std::string(23, 'C'));
  // One text covers two fields: ten digits fill 134-143 and the other ten start the field at 144.
  header.set_text(bytes_at(134, 157), "21755501232175550199");
  header.set_text(bytes_at(158, 199), std::string(42, 'e'));
  person.header_extension().set_text(bytes_at(1, 60), std::string(60, 'w'));
  // 57 is the width of one text line, 15-71 or 72-128; written twice it fills the 114 bytes from
  // 15 to 128.
  const std::string long_text(57, 'x');
  // Entries per section as the forms' pages allow: 207 records in all.
  struct Section {
    std::uint8_t type;
    int entries;
    int parts;
  };
  // A section makes entries times parts records: type 40 gives 6 × 9 = 54, type 20 gives 9. The
  // sum is 207, and the check at the end throws if a change here alters it.
  const Section sections[] = {{50, 1, 1},  {51, 12, 1}, {52, 18, 1}, {54, 18, 1}, {56, 18, 1},
                              {20, 1, 9},  {30, 4, 1},  {40, 6, 9},  {45, 3, 1},  {70, 18, 1},
                              {72, 18, 1}, {74, 18, 1}, {80, 1, 6},  {90, 10, 1}};
  int added = 0;
  for (const Section& section : sections) {
    for (int e = 0; e < section.entries; ++e) {
      // Entries of a section lie one year apart, from 9001 for e = 0 to 10701 for e = 17, so their
      // sort values differ. The date is used for types 50, 51, 80 and 90 too, unlike in
      // sample_person.
      const auto date = static_cast<std::int16_t>(9001 + 100 * e);
      for (int part = 1; part <= section.parts; ++part) {
        HistoryRecord& record =
            person.add(section.type, newest_first(date), static_cast<std::uint8_t>(part));
        // The filler goes in first because the dates and skills are written over its start; in the
        // other order it would wipe them out.
        record.set_text(bytes_at(15, 128), long_text + long_text);
        put_date(record, 15, date);
        put_date(record, 17, static_cast<std::int16_t>(date + 100));
        if (part == 5) {
          // These twelve bytes also replace the two dates just written at 15 and 17.
          put_skills(record, {1097, 1157, 1181, 1025, 1061, 1145});
        }
        ++added;
      }
    }
  }
  // Slot k runs from one January to the next, 9101 to 9201 for k = 1, which is why 12 months can
  // be given directly.
  for (int k = 1; k <= HeaderRecord::position_slots.count; ++k) {
    put_slot(header, k,
             {static_cast<std::int16_t>(9001 + 100 * k),
              static_cast<std::int16_t>(9101 + 100 * k),
              12,
              false,
              {1097, 1157, 1181, 1025, 1061, 1145},
              '1',
              '3',
              'Y'});
  }
  header.set_present_start_date(11901);
  const std::int16_t codes[] = {1012, 1025, 1061, 1097, 1121, 1145, 1157, 1181, 1193, 1253};
  // 127 sets all seven bits, 1 to 64, that occur in the usage table of sample_person.
  for (int i = 0; i < 10; ++i) header.set_skill_usage(i + 1, {127, codes[i]});
  if (added != 207) throw std::logic_error("the largest history holds 207 records");
  return person;
}

}  // namespace vocato::records::test
