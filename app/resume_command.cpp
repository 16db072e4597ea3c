/*
 * Composes résumés for one person or a whole caseload and writes each as one export file.
 * run_resume builds a single Job from the command line and hands it to run_one or run_all. Both
 * check the drive and recover interrupted commits before composing, then pass the composed
 * document through rendered_resume to write_output. In run_all, threads draw persons from a shared
 * index and each person gets a Drives of its own, while the Job is shared unchanged.
 */
#include "app/resume_command.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/command_messages.h"
#include "app/home_command.h"
#include "app/resume_outputs.h"
#include "compose/command_composition.h"
#include "compose/job_ad_skills.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/file_commit.h"
#include "platform/message_text.h"
#include "platform/output_target.h"
#include "records/dates.h"
#include "records/letter_case.h"
#include "records/person_files.h"

namespace vocato::app {

namespace {

namespace fs = std::filesystem;

// The drives looked through, in this order, when --all comes without a drive.
constexpr std::string_view drive_letters = "ABCDE";

// The command's input was refused: exit 2.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void say(const std::string& text) {
  app::say("resume", text);
}

// The ad's bytes; one byte past the limit is read so a larger ad is told.
std::string read_job_ad(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BadInput("--job-ad: cannot read " + path);
  std::string bytes(compose::job_ad_limit + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer ends the read early, which is expected; gcount tells how many
  // bytes arrived, so an empty file gives an empty string.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

bool drive_is_ready(const platform::Drives& drives, char drive) {
  const std::optional<fs::path> directory = drives.directory_of(drive);
  std::error_code ec;
  // With the error code passed in, a directory that cannot be examined counts as not ready instead
  // of throwing.
  return directory && fs::is_directory(*directory, ec);
}

struct Job {
  compose::ResumeRequest request;  // the same for every person but the name
  platform::ExportKind kind = platform::ExportKind::res;
  platform::ExportSettings settings;  // the home's paper and PDF font
};

// Takes the job by value because it completes the request with this person's name and drive. The
// command line must hold a person whenever --all is absent.
int run_one(const CommandLine& line, platform::Drives& drives, Job job) {
  if (!drive_is_ready(drives, line.drive))
    throw BadInput("there is no drive " + std::string(1, line.drive) + " in this home");
  std::string name = *line.person;
  // The name may be typed in any letter case: lee is looked up as LEE.
  to_upper(name);
  job.request.file_name = name;
  job.request.data_drive = line.drive;
  // Comes before composing, so that the person's files are not read with a commit left half done.
  platform::recover_interrupted_commits(drives, line.drive);
  const compose::ComposedRequest composed = compose::compose_request(drives, job.request);
  // Only a single person's report and notices are told; compose_case passes over them.
  for (const std::string& note : composed.report) say(note);
  for (const std::vector<std::string>& notice : composed.document.notices) {
    for (const std::string& notice_line : notice) say(notice_line);
  }
  platform::write_output(line.out_file.value_or("-"),
                         rendered_resume(composed.document, job.kind, job.settings));
  return exit_done;
}

// A person of a caseload, by drive and file name.
struct CasePerson {
  char drive = 0;
  std::string file_name;
};

// Shows "37/120 persons" on standard error when it is a terminal.
class Progress {
 public:
  explicit Progress(std::size_t total) : total_(total), shown_(isatty(STDERR_FILENO) == 1) {}
  // The carriage return rewrites the counter in place. The count only grows, so the new text
  // covers the old one completely.
  void done_one() {
    const std::lock_guard lock(mutex_);
    ++done_;
    if (shown_) {
      write_standard_error("\r" + std::to_string(done_) + "/" + std::to_string(total_) +
                           " persons");
    }
  }
  // Wipes the counter first, so the message starts on an empty line; the next done_one draws it
  // again. The lock keeps another thread's counter from landing in between.
  void failed(const std::string& text) {
    const std::lock_guard lock(mutex_);
    if (shown_) write_standard_error("\r\033[K");
    say(text);
  }
  // Needs no lock, as run_all calls it after its threads have ended. Without persons no counter
  // was drawn, so there is no line to end.
  void finish() {
    if (shown_ && total_ > 0) write_standard_error("\n");
  }

 private:
  std::mutex mutex_;
  std::size_t total_;
  std::size_t done_ = 0;
  bool shown_;
};

// One person of the caseload; any failure is told and counted, never thrown.
bool compose_case(const platform::Settings& settings, const Job& job, const CasePerson& person,
                  const fs::path& out_dir, Progress& progress) {
  std::string failure;
  try {
    // Made anew for each person, so threads do not share one Drives object.
    platform::Drives drives(settings.system_dir, settings.drives);
    compose::ResumeRequest request = job.request;
    request.data_drive = person.drive;
    request.file_name = person.file_name;
    const compose::ComposedRequest composed = compose::compose_request(drives, request);
    // The drive leads the file name, so LEE on A and LEE on B become A-LEE and B-LEE instead of
    // overwriting each other.
    const fs::path target = out_dir / (std::string(1, person.drive) + "-" + person.file_name + "." +
                                       std::string(export_row(job.kind).extension));
    platform::write_output(target.string(),
                           rendered_resume(composed.document, job.kind, job.settings));
  } catch (const std::exception& error) {
    failure = error.what();
  }
  progress.done_one();
  if (failure.empty()) return true;
  progress.failed(std::string(1, person.drive) + ":" + person.file_name + ": " + failure);
  return false;
}

// A drive named on the command line must be ready, or the run is refused; without one, drives that
// are not ready are passed over. Recovery happens here, before the listing and before any thread
// starts. A person is whoever has a header file on the drive.
std::vector<CasePerson> caseload(const CommandLine& line, platform::Drives& drives) {
  std::vector<CasePerson> persons;
  const std::string chosen =
      line.drive != 0 ? std::string(1, line.drive) : std::string(drive_letters);
  for (const char drive : chosen) {
    if (!drive_is_ready(drives, drive)) {
      if (line.drive != 0)
        throw BadInput("there is no drive " + std::string(1, drive) + " in this home");
      continue;
    }
    platform::recover_interrupted_commits(drives, drive);
    const std::string extension(records::extension_of(records::PersonFile::header));
    for (const std::string& name : drives.list(drive, extension)) persons.push_back({drive, name});
  }
  return persons;
}

int run_all(const CommandLine& line, const platform::Settings& settings, platform::Drives& drives,
            const Job& job) {
  const fs::path out_dir = *line.resume.out_dir;
  std::error_code ec;
  if (!fs::is_directory(out_dir, ec)) throw BadInput("there is no directory " + out_dir.string());
  const std::vector<CasePerson> persons = caseload(line, drives);
  // hardware_concurrency may give 0 when the number is unknown, hence the floor of 1.
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  const std::size_t workers =
      std::min<std::size_t>(line.resume.jobs != 0 ? line.resume.jobs : cores, persons.size());
  Progress progress(persons.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> any_failed{false};
  const auto work = [&] {
    // Each index goes to exactly one thread: with 3 persons and 2 threads, 0, 1 and 2 are handed
    // out once, and a thread stops when it draws 3 or more.
    for (std::size_t i = next++; i < persons.size(); i = next++) {
      if (!compose_case(settings, job, persons[i], out_dir, progress)) any_failed = true;
    }
  };
  std::vector<std::jthread> threads;
  // Counts from 1 because the calling thread works too: 4 workers mean 3 new threads. With no
  // persons none is started and work returns at once.
  for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  // Destroying the jthreads joins them, which must come before finish and before any_failed is
  // read for the status.
  threads.clear();
  progress.finish();
  return any_failed ? exit_disk_error : exit_done;
}

Job job_of(const CommandLine& line, const platform::Settings& settings,
           const platform::DateTime& now) {
  Job job;
  job.kind = line.resume.kind;
  job.settings = settings.exports;
  compose::ResumeRequest& request = job.request;
  request.format = line.resume.format;
  request.skill_names = line.resume.skills;
  // Read once, before any person is composed, so an unreadable ad refuses the whole run.
  if (line.resume.job_ad) request.job_ad = read_job_ad(*line.resume.job_ad);
  request.objective = line.resume.job_objective ? compose::ObjectiveHeading::job
                                                : compose::ObjectiveHeading::career;
  request.today = records::stored_today(now);
  return job;
}

}  // namespace

int run_resume(const CommandLine& line) {
  // Gives the message for refused input and nullopt for other errors. With --all, a refusal while
  // composing one person is caught in compose_case and counts as that person's failure.
  const auto refusal = [](const std::exception& error) -> std::optional<std::string> {
    if (dynamic_cast<const BadInput*>(&error) != nullptr ||
        dynamic_cast<const compose::RequestRefused*>(&error) != nullptr) {
      return error.what();
    }
    return std::nullopt;
  };
  return run_on_home("resume", line, true, refusal, [&](const HomeCommand& on) {
    const Job job = job_of(line, on.home.settings, on.now);
    return line.resume.all ? run_all(line, on.home.settings, on.drives, job)
                           : run_one(line, on.drives, job);
  });
}

}  // namespace vocato::app
