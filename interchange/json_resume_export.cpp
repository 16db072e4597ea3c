/*
 * Turns one person's stored records into a JSON Resume document, together with notes on what had
 * to be left out. read_person gathers the person's files into a PersonOnFile and collects messages
 * about damaged files there; export_document then hands that to a DocumentWriter, which builds the
 * document section by section. Most sections go through add_items, which applies a table of
 * bindings to each stored entry, while the skills come from a tally over the whole history. The
 * steps of the writer share one list of notes, returned with the document. document_text gives the
 * finished document as text.
 */
#include "interchange/json_resume_export.h"

#include <algorithm>

#include "common/text.h"
#include "history/skill_tally.h"
#include "interchange/field_bindings.h"
#include "interchange/form_sections.h"
#include "platform/cp437.h"
#include "platform/file_commit.h"
#include "records/byte_field.h"
#include "records/index_rebuild.h"
#include "records/person_files.h"

namespace vocato::interchange {

namespace {

using nlohmann::ordered_json;
using records::PersonFile;

// Added by basics() when one of the private fields holds text; it says that something was left out
// without giving the value.
constexpr const char* private_facts_note =
    "/basics: the sex and birth date are left out: they are kept for the person's own records only";

// "4 years 2 months", "1 year", "5 months".
std::string experience_text(int months) {
  const auto count = [](int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  const int years = months / 12;
  const int rest = months % 12;
  // This test comes before the one on `rest`, so 0 months gives "0 months" and not "0 years". 50
  // months are 4 years and a rest of 2, "4 years 2 months"; 12 months have no rest and give "1
  // year".
  if (years == 0) return count(rest, "month", "months");
  if (rest == 0) return count(years, "year", "years");
  return count(years, "year", "years") + " " + count(rest, "month", "months");
}

// The kinds of records that use a skill, from the marks of its tally row.
// They go in the skill's own object: themes show `keywords` as sub-skills.
ordered_json skill_uses(const history::TallyRow& row) {
  ordered_json kinds = ordered_json::array();
  const auto add_if = [&](bool used, const char* kind) {
    if (used) kinds.push_back(kind);
  };
  // Positions have no mark of their own in the row: months of either kind show that one used the
  // skill.
  add_if(row.primary_months + row.secondary_months > 0, "positions");
  add_if(row.education_mark == 'Y', "education");
  add_if(row.training_mark == 'Y', "training");
  add_if(row.award_mark == 'Y', "awards");
  add_if(row.license_mark == 'Y', "licenses");
  add_if(row.publication_mark == 'Y', "publications");
  add_if(row.presentation_mark == 'Y', "presentations");
  add_if(row.civic_mark == 'Y', "civic activities");
  return kinds;
}

// The system's own object of an item goes last, after the JSON Resume
// properties.
void own_object_last(ordered_json& item) {
  const auto found = item.find(own_object);
  if (found == item.end()) return;
  // The value is moved out before the erase, which destroys it and ends the use of `found`. An
  // ordered_json appends a key it does not hold, so setting it again puts it at the end.
  ordered_json own = std::move(*found);
  item.erase(own_object);
  item[own_object] = std::move(own);
}

// Keeps references to the layouts, the person and the skills, so these must outlive it. A writer
// is good for one write(), which moves the notes out.
class DocumentWriter {
 public:
  DocumentWriter(const FormLayouts& layouts, const PersonOnFile& person,
                 const records::PersonSkills& skills, std::int16_t today)
      : layouts_(layouts), person_(person), skills_(skills), today_(today) {}

  ExportedDocument write() {
    // An ordered_json keeps its keys in the order they are added, so the order of the steps below
    // is the order of the sections in the document.
    ordered_json document = ordered_json::object();
    document["basics"] = basics();
    // An ordered_json object stores its members in a vector, so adding another key to `document`
    // can move them and leave this reference dangling. Every use of `work` has to come before the
    // next section is added; the same holds for `education`, `certificates` and `projects`.
    ordered_json& work = document["work"] = ordered_json::array();
    add_positions(work, section::present_position, bindings::present_position(), "present");
    add_positions(work, section::concurrent_positions, bindings::concurrent_position(),
                  "concurrent");
    add_positions(work, section::past_position, bindings::past_position(), "past");
    add_positions(work, section::additional_past_positions, bindings::additional_position(),
                  "additional");
    add(document, "volunteer", section::civic_activities, bindings::civic_activity());
    ordered_json& education = document["education"] = ordered_json::array();
    add_items(education, "/education", section::post_high_school, bindings::post_high_school(),
              [](ordered_json&) {});
    add_items(education, "/education", section::high_school, bindings::high_school(),
              [](ordered_json& item) { item["studyType"] = "High School"; });
    add(document, "awards", section::academic_awards, bindings::academic_award());
    // Licenses and training share this array, so each item carries a `kind` that tells them apart.
    ordered_json& certificates = document["certificates"] = ordered_json::array();
    add_items(certificates, "/certificates", section::licenses, bindings::license(),
              [](ordered_json& item) { item[own_object]["kind"] = "license"; });
    add_items(certificates, "/certificates", section::training, bindings::training(),
              [](ordered_json& item) { item[own_object]["kind"] = "training"; });
    add(document, "publications", section::publications, bindings::publication());
    document["skills"] = skills();
    add(document, "references", section::references, bindings::reference());
    ordered_json& projects = document["projects"] = ordered_json::array();
    add_items(projects, "/projects", section::presentations, bindings::presentation(),
              [](ordered_json& item) { item["type"] = "presentation"; });
    // The test on `own` keeps `meta` from being created with nothing in it.
    if (ordered_json own = own_settings(); !own.empty()) document["meta"][own_object] = own;

    // Sections without entries are left out.
    for (auto it = document.begin(); it != document.end();) {
      // Erasing moves the later members down, so the loop goes on from the iterator erase returns
      // and asks for end() anew each time.
      it = it.value().empty() ? document.erase(it) : std::next(it);
    }
    return {std::move(document), std::move(notes_)};
  }

 private:
  const SectionLayout& layout(int section_number) const { return layouts_(section_number); }

  std::vector<StoredEntry> entries(int section_number) {
    const SectionLayout& form = layout(section_number);
    // The layout tells which slot each part of the stored record belongs to, so the entries come
    // back arranged for the EntryFields that read them with the same layout.
    return person_.history.entries(records::record_type_of(section_number),
                                   [&form](int part) { return form.slot_of_part(part); });
  }

  ordered_json basics() {
    ordered_json item = ordered_json::object();
    const std::string name =
        records::trimmed_of_blanks_and_nuls(person_.header.text(records::HeaderRecord::name_field));
    if (!name.empty()) item["name"] = platform::cp437_to_utf8(name);
    // The demographics are placed by their byte in the whole .DMO: the
    // header, then its extension.
    StoredEntry header;
    std::vector<std::uint8_t>& dmo = header.parts[1];
    dmo.assign(person_.header.bytes().begin(), person_.header.bytes().end());
    dmo.insert(dmo.end(), person_.header_extension.bytes().begin(),
               person_.header_extension.bytes().end());
    const EntryFields demographics(header, layout(section::demographics));
    export_bindings(bindings::basics(), demographics, skills_, "/basics", item, notes_);
    if (std::ranges::any_of(bindings::private_demographics,
                            [&](int field) { return !demographics.text(field).empty(); })) {
      notes_.push_back(private_facts_note);
    }
    // The summary may land behind the system's own object if the bindings made one, so
    // own_object_last has to run after this.
    if (const std::string objective = objective_text(); !objective.empty())
      item["summary"] = objective;
    own_object_last(item);
    return item;
  }

  // The notes of the objective, one after the other in one paragraph.
  std::string objective_text() {
    std::string text;
    for (const StoredEntry& note : entries(section::objective)) {
      ordered_json lines = ordered_json::object();
      export_bindings(bindings::objective_note(), EntryFields(note, layout(section::objective)),
                      skills_, "/basics", lines, notes_);
      // A note without text is skipped before the blank is added, so empty notes leave no double
      // blanks in the paragraph.
      if (lines.empty()) continue;
      if (!text.empty()) text += ' ';
      // `lines` is a scratch object for one note: the name of its property is dropped and the text
      // of the first one is taken. That value must be a string, or get throws.
      text += lines.begin().value().get<std::string>();
    }
    return text;
  }

  // Appends one item per entry of the section. `extra` sets fixed properties before the bindings
  // run, so they stand first in the item, except for the own object, which is moved to the end. A
  // `second_section` of 0 means the entry has no second page.
  template <class Extra>
  void add_items(ordered_json& array, const std::string& where, int section_number,
                 std::span<const Binding> first_page, const Extra& extra, int second_section = 0) {
    for (const StoredEntry& entry : entries(section_number)) {
      ordered_json item = ordered_json::object();
      extra(item);
      // The size before the push is the index this item will get, and it counts on across the
      // sections that share an array. After 1 present and 2 concurrent positions the first past
      // position is noted as /work/3.
      const std::string place = where + "/" + std::to_string(array.size());
      export_bindings(first_page, EntryFields(entry, layout(section_number)), skills_, place, item,
                      notes_);
      if (second_section != 0) {
        // The second page reads the same entry through another layout and adds to the same item,
        // so a position stays one item.
        export_bindings(bindings::position_second_page(second_section),
                        EntryFields(entry, layout(second_section)), skills_, place, item, notes_);
      }
      own_object_last(item);
      array.push_back(std::move(item));
    }
  }

  void add(ordered_json& document, const char* name, int section_number,
           std::span<const Binding> table) {
    // The array is created even if the section has no entries; write() removes it again at the
    // end.
    ordered_json& array = document[name] = ordered_json::array();
    add_items(array, std::string("/") + name, section_number, table, [](ordered_json&) {});
  }

  void add_positions(ordered_json& work, int section_number, std::span<const Binding> table,
                     const char* kind) {
    add_items(
        work, "/work", section_number, table,
        [kind](ordered_json& item) { item[own_object]["kind"] = kind; },
        records::companion_of(section_number));
  }

  ordered_json skills() {
    const history::SkillTally tally = history::tally_skills(
        person_.header, today_, [this](std::int16_t code) { return skills_.record_of_code(code); });
    // The rows are sorted as pointers into `tally`, which therefore has to live until the list is
    // built.
    std::vector<const history::TallyRow*> rows;
    for (const history::TallyRow& row : tally) {
      // Without a catalog record there is no name to show, so the row is dropped here, before the
      // sort, and a note is left instead.
      if (row.skill_ref == 0) {
        notes_.push_back(
            "/skills: the skills the catalogs no longer hold are left out of the tally");
        continue;
      }
      rows.push_back(&row);
    }
    // Longest experience first. The sort is stable, so equal totals keep the order of the tally:
    // 24, 36, 24 months become 36 and then the two 24s as they stood.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const history::TallyRow* a, const history::TallyRow* b) {
                       return a->total_months > b->total_months;
                     });
    ordered_json list = ordered_json::array();
    for (const history::TallyRow* row : rows) {
      const std::string name = skills_.name_of_record(row->skill_ref);
      // A record with an empty name is passed over without a note.
      if (name.empty()) continue;
      ordered_json skill = ordered_json::object();
      skill["name"] = platform::cp437_to_utf8(name);
      // A skill without months, used in education for instance, gets no level, but its own object
      // below still says 0 months.
      if (row->total_months > 0) skill["level"] = experience_text(row->total_months);
      // Added as the last key of `skill`, so it needs no own_object_last, and the reference stays
      // good while `usedIn` is added inside it.
      ordered_json& own =
          skill[own_object] = {{"months", row->total_months}, {"primary", row->primary_months > 0}};
      if (ordered_json kinds = skill_uses(*row); !kinds.empty()) own["usedIn"] = std::move(kinds);
      list.push_back(std::move(skill));
    }
    return list;
  }

  // What the person's run works with: the catalogs chosen, the user catalog.
  ordered_json own_settings() {
    ordered_json own = ordered_json::object();
    ordered_json catalogs = ordered_json::array();
    for (const std::string& code : records::catalog_codes_of(person_.header))
      catalogs.push_back(code);
    if (!catalogs.empty()) own["catalogs"] = std::move(catalogs);
    ordered_json user = ordered_json::array();
    for (const std::string& slot : person_.user_catalog) {
      // Free slots are blank and trim to nothing. They are skipped, so the array does not keep the
      // slot numbers: a name in the second slot comes first when the first is free.
      if (const std::string name = trimmed_right(slot); !name.empty())
        user.push_back(platform::cp437_to_utf8(name));
    }
    if (!user.empty()) own["userCatalog"] = std::move(user);
    return own;
  }

  const FormLayouts& layouts_;
  const PersonOnFile& person_;
  const records::PersonSkills& skills_;
  std::int16_t today_;
  // Filled by the steps in the order they run, so notes follow the order in which the document is
  // built.
  ExportNotes notes_;
};

}  // namespace

// Throws PersonError when the person has no header file. Files found cut short, a missing history
// and a rebuilt index are instead told in `person.damaged`, and reading goes on.
PersonOnFile read_person(platform::Drives& drives, char data_drive, std::string_view file_name) {
  // Has to come first, so that the checks and reads below see the files as they are after the
  // recovery.
  platform::recover_interrupted_commits(drives, data_drive);
  const auto name_of = [&](PersonFile file) {
    return records::person_file_name(data_drive, file_name, file);
  };
  if (!drives.exists(name_of(PersonFile::header))) {
    throw PersonError("there is no person " + std::string(file_name) + " on drive " +
                      drive_text(data_drive));
  }
  const auto open = [&](PersonFile file) {
    return records::open_person_file(drives, data_drive, file_name, file,
                                     platform::OpenMode::input);
  };
  const auto exists = [&](PersonFile file) { return drives.exists(name_of(file)); };
  const auto open_if_there = [&](PersonFile file) {
    // A file that is not there becomes a RecordFile that is not open, which the code below tests
    // with is_open().
    return exists(file) ? open(file) : platform::RecordFile();
  };
  PersonOnFile person;
  const auto say_if_cut = [&](PersonFile file, const platform::RecordFile& opened) {
    // The test for an open file comes first, so an absent file is not reported as cut short.
    if (opened.is_open() && records::is_cut_short(file, opened))
      person.damaged.push_back(records::damaged_file_message(data_drive, file_name, file));
  };
  const platform::RecordFile header = open(PersonFile::header);
  say_if_cut(PersonFile::header, header);
  person.header.read_from(header, 1);
  person.header_extension = records::HeaderExtension::read_from_file(header);
  // A person never saved has no history yet (neither file is there), and a
  // missing user catalog has ten free slots. An index that does not
  // describe the history is read as rebuilt from it.
  platform::RecordFile index =
      records::open_person_index(drives, data_drive, file_name, platform::OpenMode::input);
  const platform::RecordFile history = open_if_there(PersonFile::history);
  say_if_cut(PersonFile::history, history);
  // An index with records speaks of a history that should exist, so its absence is damage here and
  // not a person never saved. The count is taken before the mend below, which can change the
  // index.
  if (!history.is_open() && index.is_open() && index.record_count() > 0)
    person.damaged.push_back(
        records::damaged_file_message(data_drive, file_name, PersonFile::history));
  if (records::mend_person_index(index, history))
    person.damaged.push_back(records::index_rebuilt_message(data_drive, file_name));
  // Needs the header read above for the person code, and the index after its mend. Without a
  // history file `person.history` stays as it was constructed.
  if (history.is_open())
    person.history = StoredHistory::read(index, history, person.header.person_code());
  // Blank names mark free slots, so a person without a catalog file gets a catalog that
  // own_settings() finds empty.
  person.user_catalog.fill(std::string(records::skill_name_length, ' '));
  if (exists(PersonFile::catalog))
    person.user_catalog = records::read_user_catalog(open(PersonFile::catalog));
  return person;
}

ExportedDocument export_document(const FormLayouts& layouts, const PersonOnFile& person,
                                 const records::PersonSkills& skills, std::int16_t today) {
  // A fresh writer for each call, so no notes carry over from an earlier export.
  return DocumentWriter(layouts, person, skills, today).write();
}

std::string document_text(const nlohmann::ordered_json& document) {
  // Indents by two blanks and leaves letters beyond ASCII as UTF-8 instead of escaping them. The
  // strict handler throws on a string that is not valid UTF-8, which is why stored texts are
  // converted from the PC character set before they enter the document.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::strict) + "\n";
}

}  // namespace vocato::interchange
