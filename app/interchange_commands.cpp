/*
 * Runs export and import as bodies of run_on_home, which opens the home and turns exceptions into
 * statuses. Export writes a document made from a person; import reads a document and makes a
 * person from it. The two share one refusal rule that separates bad input from disk errors. Both
 * rely on the command line parser having filled the options they dereference.
 */
#include "app/interchange_commands.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "app/command_messages.h"
#include "app/home_command.h"
#include "interchange/document_error.h"
#include "interchange/form_sections.h"
#include "interchange/interchange.h"
#include "interchange/json_input.h"
#include "interchange/json_resume_export.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/message_text.h"
#include "platform/output_target.h"

namespace vocato::app {

namespace {

namespace fs = std::filesystem;

// The document's bytes, refused unread when the file is larger than any
// document the import takes.
std::string read_document(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw interchange::PersonError("cannot read the document " + path);
  const std::size_t limit = interchange::JsonLimits{}.max_bytes;
  std::string bytes;
  // One byte more than the limit is enough to tell an oversized document: with a limit of 10, a
  // file of 50 bytes comes back as 11 and one of 10 as 10.
  bytes.resize(limit + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer sets the stream's fail state, which is normal here; gcount
  // tells how much arrived.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

int run_export(const CommandLine& line, platform::Drives& drives, const platform::DateTime& now) {
  const interchange::ExportResult result =
      interchange::export_person(drives, {line.drive, upper(*line.person), now});
  for (const std::string& damaged : result.damaged) say("export", damaged);
  for (const std::string& note : result.notes) say("export", note);
  // The document is written even when some files were damaged; only the status differs.
  platform::write_output(line.out_file.value_or("-"), result.document);
  // Damaged person files are named above; the exit status tells a script.
  return result.damaged.empty() ? exit_done : exit_disk_error;
}

int run_import(const CommandLine& line, platform::Drives& drives, const platform::DateTime& now) {
  const std::string document = read_document(*line.json_file);
  const interchange::ImportResult result =
      interchange::import_person(drives, {line.drive, document, line.person, now});
  for (const std::string& cut : result.report) say("import", cut);
  write_standard_output("vocato import: " + result.file_name + " made on drive " + line.drive +
                        "\n");
  return exit_done;
}

}  // namespace

int run_interchange(const CommandLine& line) {
  const bool exporting = line.command == Command::export_history;
  // A nullopt makes run_on_home report the failure as a disk error, status 1; a message makes it
  // bad input, status 2.
  const auto refusal = [](const std::exception& error) -> std::optional<std::string> {
    if (dynamic_cast<const interchange::DocumentError*>(&error) != nullptr) {
      return std::string("the document is refused, nothing is written: ") + error.what();
    }
    if (dynamic_cast<const interchange::PersonError*>(&error) != nullptr) return error.what();
    return std::nullopt;
  };
  // Only export insists on an existing home.
  return run_on_home(exporting ? "export" : "import", line, exporting, refusal,
                     [&](const HomeCommand& on) {
                       return exporting ? run_export(line, on.drives, on.now)
                                        : run_import(line, on.drives, on.now);
                     });
}

}  // namespace vocato::app
