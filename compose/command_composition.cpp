/*
 * Composes a résumé from a request alone, with no screen and no questions. The person's files are
 * opened and checked first, the skill table and tally are built from them, and for a targeted
 * format up to three skill references are settled from the job ad, the given names or the months
 * of experience. That choice, the tally and the records then go to compose_resume with default
 * answers. A request that cannot be met, a damaged file or a failed disk step ends the work with
 * an exception, while the report gathers what the user is told beside the résumé.
 */
#include "compose/command_composition.h"

#include <algorithm>
#include <string_view>

#include "compose/job_ad_skills.h"
#include "compose/person_records.h"
#include "compose/resume_composer.h"
#include "compose/resume_formats.h"
#include "compose/resume_skills.h"
#include "compose/targeted_skills.h"
#include "platform/cp437.h"
#include "platform/platform_error.h"
#include "records/header_extension.h"
#include "records/header_record.h"
#include "records/letter_case.h"
#include "records/person_files.h"
#include "records/person_skills.h"
#include "records/skill_files.h"

namespace vocato::compose {

namespace {

using records::PersonFile;

constexpr std::size_t name_line_width = 31;

// No one is asked: a failed disk step ends the composition.
class FailingTrap : public ErrorTrap {
 public:
  // Returns no decision at all: the throw leaves through the step that reported the error and ends
  // compose_request.
  TrapDecision on_error(int error_number) override {
    throw platform::PlatformError(error_number, "a disk error (" + std::to_string(error_number) +
                                                    ") while the person's files were read");
  }
};

std::string shown(std::string_view pc_text) {
  return platform::cp437_to_utf8(pc_text);
}

// The person's files as they stand; a file whose length is no whole number
// of records, or a header without its record, is damaged.
class PersonOnDrive {
 public:
  // Both arguments are kept by reference and must outlive this object, since history_file still
  // opens files after construction.
  PersonOnDrive(platform::Drives& drives, const ResumeRequest& request)
      : drives_(drives), request_(request) {
    if (!exists(PersonFile::header)) {
      throw RequestRefused("there is no person " + shown(request.file_name) + " on drive " +
                           std::string(1, request.data_drive));
    }
    // Lengths are checked before anything is read, so a cut-off file is reported as damaged rather
    // than read in part. A file that does not exist is passed over.
    for (const PersonFile file : records::person_files) {
      if (exists(file)) check_whole(file);
    }
    header_file_ = open(PersonFile::header);
    // An empty file passes the length check, as 0 divides evenly by the record length, so the
    // missing header record needs its own test.
    if (header_file_.record_count() < 1) damaged(PersonFile::header, "it holds no record");
    header_.read_from(header_file_, 1);
    header_extension_ = records::HeaderExtension::read_from_file(header_file_);
    // Without a catalog file the entries stay blank names of full length, so the skill table gets
    // a complete array either way.
    user_catalog_.fill(std::string(records::skill_name_length, ' '));
    if (exists(PersonFile::catalog))
      user_catalog_ = records::read_user_catalog(open(PersonFile::catalog));
  }

  const records::HeaderRecord& header() const { return header_; }
  const records::HeaderExtension& header_extension() const { return header_extension_; }
  const std::array<std::string, records::user_catalog_size>& user_catalog() const {
    return user_catalog_;
  }
  // The .OKY and the .OMN, or closed files for a person never saved.
  platform::RecordFile history_file(PersonFile file) {
    // Both files or neither: if one of the pair is missing, the calls for the index and for the
    // history each return a closed file, so one is never read without the other.
    const bool saved = exists(PersonFile::index) && exists(PersonFile::history);
    return saved ? open(file) : platform::RecordFile{};
  }

 private:
  std::string name_of(PersonFile file) const {
    return records::person_file_name(request_.data_drive, request_.file_name, file);
  }
  bool exists(PersonFile file) const { return drives_.exists(name_of(file)); }
  platform::RecordFile open(PersonFile file) {
    return records::open_person_file(drives_, request_.data_drive, request_.file_name, file,
                                     platform::OpenMode::input);
  }
  void check_whole(PersonFile file) {
    const platform::RecordFile opened = open(file);
    if (opened.length_bytes() % records::record_length_of(file) != 0)
      damaged(file, "its length is no whole number of records");
  }
  [[noreturn]] void damaged(PersonFile file, const std::string& why) const {
    throw PersonFilesDamaged(shown(name_of(file)) + " is damaged: " + why);
  }

  platform::Drives& drives_;
  const ResumeRequest& request_;
  platform::RecordFile header_file_;
  records::HeaderRecord header_;
  records::HeaderExtension header_extension_;
  std::array<std::string, records::user_catalog_size> user_catalog_;
};

// Joins the skill table with the tally for the job-ad choice. A skill without a tally row is still
// listed, with in_tally left as it was, so that an ad naming it can be answered with a gap.
std::vector<AdSkill> skills_of_table(const records::PersonSkills& table,
                                     const history::SkillTally& tally) {
  std::vector<AdSkill> skills;
  for (long r = 1; r <= table.table().record_count(); ++r) {
    // The reference is the record number, not the place in the list: with record 2 unnamed,
    // records 1 and 3 keep references 1 and 3.
    AdSkill skill{table.name_of_record(r), r};
    if (skill.name.empty()) continue;
    const auto row = std::find_if(tally.begin(), tally.end(),
                                  [r](const history::TallyRow& t) { return t.skill_ref == r; });
    if (row != tally.end()) {
      skill.in_tally = true;
      skill.total_months = row->total_months;
      // The tally's own order is the ranking, so a skill found in its third row gets rank 3.
      skill.rank = static_cast<int>(row - tally.begin()) + 1;
    }
    skills.push_back(std::move(skill));
  }
  return skills;
}

std::string match_line(const char* what, const AdMatch& match) {
  return std::string(what) + shown(match.skill.name) + " (named " +
         std::to_string(match.occurrences) + (match.occurrences == 1 ? " time)" : " times)");
}

TargetedReferences from_job_ad(const std::string& ad, const records::PersonSkills& table,
                               const history::SkillTally& tally, std::vector<std::string>& report) {
  const std::vector<AdSkill> skills = skills_of_table(table, tally);
  AdChoice choice;
  try {
    choice = choose_from_job_ad(ad, skills);
  } catch (const JobAdRefused& refused) {
    std::string message = std::string("--job-ad: ") + refused.what();
    for (const AdMatch& gap : refused.gaps())
      message += "\n" + match_line("not in the history: ", gap);
    // The report is lost when an exception leaves compose_request, so the gaps travel in the
    // message, one to a line.
    throw RequestRefused(message);
  }
  // Places the ad does not fill keep no_targeted_skill: two chosen skills leave the third place
  // unset.
  TargetedReferences references{no_targeted_skill, no_targeted_skill, no_targeted_skill};
  for (std::size_t i = 0; i < choice.chosen.size(); ++i) {
    references[i] = choice.chosen[i].skill.reference;
    report.push_back(match_line("chosen from the job ad: ", choice.chosen[i]));
  }
  for (const AdMatch& gap : choice.gaps) report.push_back(match_line("not in the history: ", gap));
  return references;
}

TargetedReferences from_names(const std::vector<std::string>& names, const ResumeSkills& skills,
                              const history::SkillTally& tally) {
  TargetedReferences references{no_targeted_skill, no_targeted_skill, no_targeted_skill};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names may come as UTF-8, so they are turned into PC text before the upper-casing and the
    // lookup.
    std::string name = pc_text_of(names[i]);
    to_upper(name);
    const long found = skills.record_of_name(name);
    const std::string place = "--skills, name " + std::to_string(i + 1) + ": ";
    if (found == 0) {
      throw RequestRefused(place + "no catalog of the person holds " + shown(name));
    }
    // Being in a catalog is not enough: the skill must also have a tally row, and the two refusals
    // tell the user which of the two is lacking.
    if (std::none_of(tally.begin(), tally.end(),
                     [found](const history::TallyRow& row) { return row.skill_ref == found; })) {
      throw RequestRefused(place + "the person's history has no experience in " + shown(name));
    }
    references[i] = found;
  }
  return references;
}

// Without names or an ad the targeted résumé is for the skills of most months.
TargetedReferences most_months(const history::SkillTally& tally) {
  // Pointers are sorted instead of rows, which leaves the tally in its own order for
  // compose_resume.
  std::vector<const history::TallyRow*> rows;
  for (const history::TallyRow& row : tally)
    if (row.skill_ref != 0) rows.push_back(&row);
  // Stable, so equal months keep the tally's order: rows of 12, 30 and 12 months come out as
  // second, first, third.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto* a, const auto* b) { return a->total_months > b->total_months; });
  TargetedReferences references{no_targeted_skill, no_targeted_skill, no_targeted_skill};
  for (std::size_t i = 0; i < rows.size() && i < references.size(); ++i)
    references[i] = rows[i]->skill_ref;
  return references;
}

}  // namespace

ComposedRequest compose_request(platform::Drives& drives, const ResumeRequest& request) {
  PersonOnDrive person(drives, request);
  const records::PersonSkills table(drives, request.data_drive,
                                    records::catalog_codes_of(person.header()),
                                    person.user_catalog());
  ComposedRequest composed;
  // A missing catalog does not stop the composition; it is only reported, and its skills cannot be
  // chosen.
  for (const std::string& code : table.missing_catalogs()) {
    composed.report.push_back("drive " + std::string(1, request.data_drive) + " has no " +
                              records::catalog_base_name(code) +
                              ": the skills of that catalog are left out");
  }
  FailingTrap trap;
  ErrorGuard guard(trap);
  const ResumeSkills skills(guard, table);
  const PersonRecords records(guard, person.history_file(PersonFile::index),
                              person.history_file(PersonFile::history));
  // Must come before the targeted choice, as the ad, the names and the months are each judged
  // against this tally.
  history::SkillTally tally = resume_tally(person.header(), skills, request.today);

  // Format 1 is element 0; the number must already lie within the table.
  const ResumeFormat& format = resume_formats()[static_cast<std::size_t>(request.format - 1)];
  std::optional<TargetedReferences> targeted;
  if (format.targeted) {
    // A job ad wins over names when both are given, and other formats ignore both.
    if (request.job_ad) {
      targeted = from_job_ad(*request.job_ad, table, tally, composed.report);
    } else if (!request.skill_names.empty()) {
      targeted = from_names(request.skill_names, skills, tally);
    } else {
      targeted = most_months(tally);
    }
  }
  std::string name_line = person.header().person_name();
  // Only pads: a name of 12 characters gets 19 spaces, and one longer than 31 is kept whole.
  if (name_line.size() < name_line_width) name_line.resize(name_line_width, ' ');
  std::vector<int> order(format.sections.size());
  // With no one to choose sections, all go in by table order: four sections give 1, 2, 3, 4.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
  DefaultAnswers answers(request.objective);
  composed.document =
      compose_resume({records, person.header(), person.header_extension(), skills, name_line},
                     tally, format, order, targeted, answers);
  return composed;
}

}  // namespace vocato::compose
