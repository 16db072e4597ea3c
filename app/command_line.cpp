/*
 * Turns the program's arguments into one CommandLine. The first argument picks the grammar:
 * export, import, resume, or a plain run. Each grammar lists options bound to the fields of a
 * local CommandLine, lets read_options fill them, and then checks the rules that span several
 * options. A bad value or combination ends in std::invalid_argument with text meant for the user.
 * Those later checks rest on values the parsers never produce, such as drive 0 or jobs 0, to tell
 * that an option was not given.
 */
#include "app/command_line.h"

#include <cstdio>
#include <stdexcept>

#include "app/option_reader.h"
#include "platform/message_text.h"

namespace vocato::app {

namespace {

// An argument quoted in a message, escaped and cut as any outside text.
std::string quoted(const std::string& text) {
  return "\"" + platform::excerpt_for_message(text) + "\"";
}

// All six numbers must convert and nothing may follow them. "2005-06-01" converts only three, and
// "2005-06-01 10:00:00x" converts seven because the x lands in `tail`; both are refused.
platform::DateTime parse_clock(const std::string& text) {
  platform::DateTime at;
  char tail = 0;
  // A sign counts towards a field's width, so "%2d" reads "-1" as minus one; that is why hour,
  // minute and second have lower bounds too. The widths also keep each number far below overflow.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &at.year, &at.month, &at.day, &at.hour,
                  &at.minute, &at.second, &tail) != 6 ||
      at.month < 1 || at.month > 12 || at.day < 1 || at.day > 31 || at.hour > 23 ||
      at.minute > 59 || at.second > 59 || at.year < 1900 || at.hour < 0 || at.minute < 0 ||
      at.second < 0) {
    throw std::invalid_argument("--clock wants \"YYYY-MM-DD HH:MM:SS\", not " + quoted(text));
  }
  return at;
}

// Folds a lower-case letter to its capital, so "c" gives 'C'. It never returns 0, which leaves 0
// in CommandLine::drive to mean that no drive was given.
char parse_drive(const std::string& text) {
  if (text.size() == 1) {
    const char letter =
        static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
    if (letter >= 'A' && letter <= 'E') return letter;
  }
  throw std::invalid_argument("--drive wants a drive letter from A to E, not " + quoted(text));
}

// The options every command takes.
std::vector<Option> common_options(CommandLine& line) {
  // The options write into the fields of `line`, so it must outlive the list and stay in place
  // until read_options has run. Both spellings of help set the same flag.
  return {text_option("--home", line.home), parsed_option("--clock", line.clock, parse_clock),
          flag_option("--help", line.help), flag_option("-h", line.help)};
}

// The options of a command on one drive's people: the common ones, the
// drive and the person.
std::vector<Option> person_options(CommandLine& line) {
  std::vector<Option> options = common_options(line);
  options.push_back(parsed_option("--drive", line.drive, parse_drive));
  options.push_back(text_option("--person", line.person));
  return options;
}

// export and import: their own options, and the ones they need.
CommandLine parse_interchange(Command command, const std::vector<std::string>& arguments) {
  CommandLine line;
  line.command = command;
  const bool exporting = command == Command::export_history;
  const std::string name = exporting ? "export" : "import";
  std::vector<Option> options = person_options(line);
  // Only the command's own file option joins the list, so --file given to export is refused as
  // unknown rather than silently ignored.
  options.push_back(exporting ? text_option("--out", line.out_file)
                              : text_option("--file", line.json_file));
  // Reading starts at 1 to step over the command word; `name` ends up in messages such as "unknown
  // option --file of export".
  read_options(arguments, 1, options, name);
  // Help returns before the checks for needed options, so that "import --help" works alone.
  if (line.help) return line;
  if (line.drive == 0) throw std::invalid_argument(name + " needs --drive");
  if (exporting && !line.person) throw std::invalid_argument("export needs --person");
  if (!exporting && !line.json_file) throw std::invalid_argument("import needs --file");
  return line;
}

// Splits at commas and trims spaces: " SELLING , TYPING" gives "SELLING" and "TYPING". A blank
// piece throws, whether between commas, after a trailing comma or from an empty list, so the
// result has at least one name.
std::vector<std::string> skill_names(const std::string& list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    // Without another comma the count is npos and substr takes the rest. After a trailing comma
    // `start` equals the length, which substr still allows.
    std::string name = list.substr(start, comma == std::string::npos ? comma : comma - start);
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    if (first == std::string::npos) throw std::invalid_argument("--skills has an empty name");
    names.push_back(name.substr(first, last - first + 1));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (names.size() > 3) throw std::invalid_argument("--skills names at most three skills");
  return names;
}

// The numbers are those of ResumeOptions::format; check_resume relies on 3 being targeted.
int parse_format(const std::string& text) {
  if (text == "standard") return 1;
  if (text == "accomplishments") return 2;
  if (text == "targeted") return 3;
  throw std::invalid_argument("--format wants standard, accomplishments or targeted, not " +
                              quoted(text));
}

bool parse_job_objective(const std::string& text) {
  if (text != "career" && text != "job")
    throw std::invalid_argument("--objective wants career or job, not " + quoted(text));
  return text == "job";
}

unsigned parse_jobs(const std::string& text) {
  unsigned jobs = 0;
  char tail = 0;
  // "%u" takes a sign and wraps a negative number, so a leading sign is refused separately. The
  // conversion count is tested first: on empty text it is not 1, and front() is never reached.
  if (std::sscanf(text.c_str(), "%u%c", &jobs, &tail) != 1 || jobs < 1 || jobs > 1024 ||
      text.front() == '-' || text.front() == '+') {
    throw std::invalid_argument("--jobs wants a number from 1 to 1024, not " + quoted(text));
  }
  return jobs;
}

// The kind a file name's extension names (".pdf", ".HTM", ".html" ...).
std::optional<platform::ExportKind> kind_of_file(const std::string& file) {
  const auto dot = file.find_last_of('.');
  // A slash after the last dot means the dot belongs to a directory: "out.d/lee" has no extension.
  if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return std::nullopt;
  std::string extension = file.substr(dot + 1);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return platform::export_kind_named(extension == "html" ? "htm" : extension);
}

// `kind` is the raw text of --to. It is looked up last, so a missing --person is reported before
// an unknown kind.
void check_resume(CommandLine& line, const std::optional<std::string>& kind) {
  ResumeOptions& resume = line.resume;
  // An empty skill list means --skills was not given, since skill_names never returns one. The
  // format starts at 1, so either option without --format is refused as well.
  if ((!resume.skills.empty() || resume.job_ad) && resume.format != 3)
    throw std::invalid_argument("--skills and --job-ad need --format targeted");
  if (!resume.skills.empty() && resume.job_ad)
    throw std::invalid_argument("--skills and --job-ad cannot be given together");
  if (resume.all) {
    if (line.person || line.out_file)
      throw std::invalid_argument("resume --all takes --out-dir, not --person or --out");
    if (!kind) throw std::invalid_argument("resume --all needs --to");
    if (!resume.out_dir) throw std::invalid_argument("resume --all needs --out-dir");
  } else {
    // parse_jobs refuses 0, so any other value here shows that --jobs was given.
    if (resume.out_dir || resume.jobs != 0)
      throw std::invalid_argument("--out-dir and --jobs go with --all");
    if (line.drive == 0) throw std::invalid_argument("resume needs --drive");
    if (!line.person) throw std::invalid_argument("resume needs --person");
  }
  // --to wins over the extension: "--to md --out lee.pdf" gives md. An extension that names no
  // kind falls back to res, as does standard output.
  if (kind) {
    const std::optional<platform::ExportKind> named = platform::export_kind_named(*kind);
    if (!named)
      throw std::invalid_argument("--to wants res, pdf, htm, md or txt, not " + quoted(*kind));
    resume.kind = *named;
  } else if (line.out_file && line.out_file != "-") {
    resume.kind = kind_of_file(*line.out_file).value_or(platform::ExportKind::res);
  }
}

CommandLine parse_resume(const std::vector<std::string>& arguments) {
  CommandLine line;
  line.command = Command::resume;
  ResumeOptions& resume = line.resume;
  // Kept apart from `resume.kind` until all options are read, so the order of --to and --out on
  // the line makes no difference.
  std::optional<std::string> kind;
  std::vector<Option> options = person_options(line);
  options.insert(options.end(),
                 {parsed_option("--format", resume.format, parse_format),
                  parsed_option("--skills", resume.skills, skill_names),
                  text_option("--job-ad", resume.job_ad),
                  parsed_option("--objective", resume.job_objective, parse_job_objective),
                  text_option("--to", kind), text_option("--out", line.out_file),
                  flag_option("--all", resume.all), text_option("--out-dir", resume.out_dir),
                  parsed_option("--jobs", resume.jobs, parse_jobs)});
  read_options(arguments, 1, options, "resume");
  if (!line.help) check_resume(line, kind);
  return line;
}

}  // namespace

// Written by hand, not built from the option lists, so a changed option must be changed here too.
std::string usage_text() {
  return "usage: vocato [--home DIR]\n"
         "       vocato --home DIR --keys FILE [--screens FILE] [--attrs] [--clock \"YYYY-MM-DD "
         "HH:MM:SS\"]\n"
         "       vocato export [--home DIR] --drive X --person NAME [--out FILE]\n"
         "       vocato import [--home DIR] --drive X --file FILE.json [--person NAME]\n"
         "       vocato resume [--home DIR] --drive X --person NAME\n"
         "                     [--format standard|accomplishments|targeted]\n"
         "                     [--skills \"NAME,NAME,NAME\"] [--job-ad FILE] [--objective "
         "career|job]\n"
         "                     [--to res|pdf|htm|md|txt] [--out FILE|-] [--clock \"YYYY-MM-DD "
         "HH:MM:SS\"]\n"
         "       vocato resume [--home DIR] --all [--drive X] --to KIND --out-dir DIR [--jobs N]\n";
}

// A command word counts only in first place; otherwise the arguments are read as the options of a
// run.
CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  if (!arguments.empty() && arguments.front() == "export")
    return parse_interchange(Command::export_history, arguments);
  if (!arguments.empty() && arguments.front() == "import")
    return parse_interchange(Command::import_history, arguments);
  if (!arguments.empty() && arguments.front() == "resume") return parse_resume(arguments);
  CommandLine line;
  std::vector<Option> options = common_options(line);
  options.insert(
      options.end(),
      {text_option("--keys", line.keys_file), text_option("--screens", line.screens_file),
       flag_option("--attrs", line.attributes), flag_option("--version", line.version)});
  // No command word is skipped here, and the empty name leaves the "of ..." part out of messages.
  read_options(arguments, 0, options, "");
  if (!line.keys_file && (line.screens_file || line.attributes)) {
    throw std::invalid_argument("--screens and --attrs need --keys");
  }
  return line;
}

}  // namespace vocato::app
