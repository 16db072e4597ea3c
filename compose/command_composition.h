#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/resume_document.h"
#include "compose/composition_dialog.h"
#include "platform/drives.h"

namespace vocato::compose {

// A résumé asked for without the menus: whose, which format (1-3), and for
// the targeted format its skills, given by name or chosen from a job ad.
struct ResumeRequest {
  char data_drive = 'B';
  std::string file_name;  // the person's, upper case
  int format = 1;  // its place in the formats table, from 1
  std::vector<std::string> skill_names;  // UTF-8 or PC set, as typed
  std::optional<std::string> job_ad;     // the ad's bytes
  ObjectiveHeading objective = ObjectiveHeading::career;
  std::int16_t today = 0;  // a stored date
};

struct ComposedRequest {
  resume::Document document;
  // What the user is told beside the résumé: the skills the ad chose and
  // the ones it names that the history lacks, catalogs the drive lacks.
  std::vector<std::string> report;
};

// The request cannot be met as given: an unknown person or skill, a skill
// the person has no experience in, an ad that names none of his skills.
class RequestRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A person file that cannot be read as one: named in the message.
class PersonFilesDamaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Composes the résumé through the composition CVBUILD uses, with the
// documented default answer to each of its questions. The person's files
// are only read (the caller finishes an interrupted save of the drive
// first) and the skill table is built in memory. Disk failures throw PlatformError.
ComposedRequest compose_request(platform::Drives& drives, const ResumeRequest& request);

}  // namespace vocato::compose
