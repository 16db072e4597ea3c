/*
 * Offers to write the résumé to disk and leads the user through it. Each chosen kind of file is
 * first rendered in memory, with failures noted beside the results; then a name is asked for until
 * the rendered files are written together; at last a closing screen tells what was written and
 * what was not. Asking again for a name renders nothing anew. Errors during the writing pass
 * through a trap that sets refused names apart from other disk errors.
 */
#include "output/res_file_export.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "common/text.h"
#include "common/typed_line.h"
#include "output/export_file.h"
#include "output/export_kinds.h"
#include "output/shown_path.h"
#include "platform/dos_name.h"
#include "platform/message_text.h"
#include "platform/platform_error.h"
#include "records/byte_field.h"
#include "records/letter_case.h"

namespace vocato::output {

namespace {

constexpr std::size_t name_length = 8;
constexpr int closing_col = 14;
constexpr int screen_width = 80;

// While the files are written a refused name is skipped, so it is asked for
// again; every other failure goes to the disk error handler.
class RefusedNameTrap : public ErrorTrap {
 public:
  explicit RefusedNameTrap(ErrorTrap& handler) : handler_(handler) {}
  TrapDecision on_error(int error_number) override {
    if (error_number == platform::error_number::bad_file_name) {
      // Tells write_export that the step failed over the name and not for another reason.
      refused = true;
      return TrapDecision::skip;
    }
    return handler_.on_error(error_number);
  }
  bool refused = false;

 private:
  ErrorTrap& handler_;
};

// A file of the export before it has a name.
struct RenderedFile {
  std::string_view extension;
  std::string bytes;
};

// A kind the export could not make, and why (the PDF module missing, no
// font): the other files are written all the same.
struct NotMade {
  std::string_view extension;
  // A copy, since the exception's own text is gone after the catch.
  std::string reason;
};

struct Rendering {
  std::vector<RenderedFile> files;  // NAME.RES first
  std::vector<NotMade> not_made;
};

Rendering render_files(const ProgramContext& ctx, const ResumeLines& lines) {
  const platform::ExportSettings& settings = ctx.platform.export_settings;
  // Used when the session has no composed résumé; kinds_to_export is told of that too.
  const resume::Document no_document;
  const resume::Document* composed = ctx.session.composed_resume.get();
  const ExportSource source{lines, composed != nullptr ? *composed : no_document, settings};
  Rendering rendering;
  for (const ExportKindRow* row : kinds_to_export(settings, composed != nullptr)) {
    // The try is inside the loop so that one kind's failure leaves the others to be made;
    // exceptions that are not runtime_error pass through.
    try {
      rendering.files.push_back({row->extension, row->render(source)});
    } catch (const std::runtime_error& error) {
      rendering.not_made.push_back({row->extension, error.what()});
    }
  }
  return rendering;
}

std::vector<ExportedFile> named_files(const SessionBlock& session, std::string_view base,
                                      const std::vector<RenderedFile>& files) {
  std::vector<ExportedFile> named;
  named.reserve(files.size());
  for (const RenderedFile& file : files) {
    // Gives names such as "C:RESUME.RES"; base_name relies on the two characters before the name.
    named.push_back({std::string(1, data_drive_letter(session)) + ":" + std::string(base) + "." +
                         std::string(file.extension),
                     file.bytes});
  }
  return named;
}

void refuse_name(Toolkit& tk, std::string_view message) {
  tk.print_at(16, 10, message, Role::emphasis, LineEnd::no);
  tk.beep();
  tk.wait_any_key(22);
  // Clears the name's row and the message's, ready for the next question.
  for (const int row : {14, 16}) tk.clear_row(row);
}

// Asks before anything is overwritten: true when none of `files` exists or
// the user answers Y for the first one that does.
bool may_replace(ProgramContext& ctx, const std::vector<ExportedFile>& files) {
  for (const ExportedFile& file : files) {
    if (!ctx.drives().exists(file.name)) continue;
    Toolkit& tk = ctx.toolkit;
    const std::string question = file.name + " exists. Replace it? [Y/N] ";
    tk.print_at(16, 10, question, Role::current, LineEnd::no);
    // Anything but Y counts as no.
    const bool replace =
        tk.input_field(16, 10 + static_cast<int>(question.size()), 1, "Y\\N\\") == "Y";
    tk.clear_row(16);
    // After a no the name is asked for again, so its row is cleared too; after a yes it stays on
    // the screen.
    if (!replace) tk.clear_row(14);
    return replace;
  }
  return true;
}

// Asks for the name until the files are written; returns their names.
std::vector<ExportedFile> write_export(ProgramContext& ctx,
                                       const std::vector<RenderedFile>& rendered) {
  Toolkit& tk = ctx.toolkit;
  for (;;) {
    tk.move_cursor(14, 10);
    std::string name =
        read_typed_line(tk, tk.keys(), "Enter a file name of up to 8 characters : ", 60);
    // Cut before trimming, so that blanks left at the new end go too: "RESUME   X" becomes "RESUME
    // " and then "RESUME".
    name = name.substr(0, name_length);
    to_upper(name);
    name = records::trimmed_of_blanks_and_nuls(name);
    if (name.empty()) {
      refuse_name(tk, "Please type a name for the file.");
      continue;
    }
    std::vector<ExportedFile> files = named_files(ctx.session, name, rendered);
    // `rendered` must not be empty, as the first file stands for the name they all share.
    const bool good_name = platform::parse_dos_name(files.front().name).has_value();
    // A new trap for each attempt, so `refused` starts out false.
    RefusedNameTrap trap(ctx.disk_error_handler);
    if (good_name) {
      if (!may_replace(ctx, files)) continue;
      // Set after the question about replacing, so the trap covers the writing alone.
      TrapScope scope(ctx.guard, trap);
      if (ctx.guard.step([&] { replace_files(ctx.drives(), files); })) return files;
      // Another error ended the step: the name was not refused, so it is asked for again without
      // the message.
      if (!trap.refused) continue;
    }
    refuse_name(tk, "A file name is 1 to 8 letters or digits, and no device's name.");
  }
}

std::string base_name(const ExportedFile& file) {
  return file.name.substr(2);
}

// Names the files written and the directory of the data drive, and tells
// what could not be made.
void show_written(ProgramContext& ctx, const std::vector<ExportedFile>& files,
                  const std::vector<NotMade>& not_made) {
  Toolkit& tk = ctx.toolkit;
  tk.print_at(18, closing_col, "Your editing file will be: ", Role::current, LineEnd::no);
  tk.print(base_name(files.front()), Role::emphasis, LineEnd::no);
  if (files.size() > 1) {
    std::string others;
    for (std::size_t k = 1; k < files.size(); ++k)
      others += (k > 1 ? "  " : "") + base_name(files[k]);
    tk.print_at(19, closing_col, "Also written: ", Role::current, LineEnd::no);
    tk.print(others, Role::emphasis, LineEnd::no);
  }
  if (const auto directory = ctx.drives().directory_of(data_drive_letter(ctx.session))) {
    const std::string label = files.size() > 1 ? "They are in " : "It is in ";
    tk.print_at(20, closing_col, label, Role::current, LineEnd::no);
    // Columns left on the line: after "They are in " that is 80 - 14 - 12 = 54.
    const int width = screen_width - closing_col - static_cast<int>(label.size());
    tk.print(shown_path(*directory, static_cast<std::size_t>(width)), Role::emphasis, LineEnd::no);
  }
  if (!not_made.empty()) {
    // There is one row for this, so the first failure alone is told.
    const NotMade& first = not_made.front();
    const std::string res_name = base_name(files.front());
    // Keeps the name up to its dot and puts the other extension after it.
    const std::string label = res_name.substr(0, res_name.rfind('.') + 1) +
                              std::string(first.extension) + " was not made: ";
    tk.print_at(21, closing_col, label, Role::current, LineEnd::no);
    const int width = screen_width - closing_col - static_cast<int>(label.size());
    tk.print(platform::excerpt_for_message(first.reason, static_cast<std::size_t>(width - 3)),
             Role::emphasis, LineEnd::no);
    tk.beep();
  }
  tk.wait_any_key(22);
}

}  // namespace

void offer_export(ProgramContext& ctx, const ResumeLines& lines) {
  Toolkit& tk = ctx.toolkit;
  tk.clear_screen();
  tk.print_at(10, 10, "Would you like this information written to a");
  tk.print_at(11, 10, "disk file for later word processing purposes [Y\\", Role::current,
              LineEnd::no);
  tk.print("N", Role::emphasis, LineEnd::no);
  tk.print("]  ", Role::current, LineEnd::no);
  // Anything but Y, Enter included, leaves without writing.
  if (tk.input_field(11, 62, 1, "Y\\N\\\r\\") != "Y") return;
  const Rendering rendering = render_files(ctx, lines);
  // The argument is evaluated first, so the closing screen waits until the files are written.
  show_written(ctx, write_export(ctx, rendering.files), rendering.not_made);
}

}  // namespace vocato::output
