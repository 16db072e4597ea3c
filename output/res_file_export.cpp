#include "output/res_file_export.h"

#include "common/text.h"
#include "common/typed_line.h"
#include "output/export_file.h"
#include "platform/dos_name.h"
#include "platform/platform_error.h"
#include "records/byte_field.h"
#include "records/letter_case.h"

namespace vocato::output {

namespace {

constexpr std::size_t name_length = 8;

// While the file is written a refused name is skipped, so it is asked for
// again; every other failure goes to the disk error handler.
class RefusedNameTrap : public ErrorTrap {
 public:
  explicit RefusedNameTrap(ErrorTrap& handler) : handler_(handler) {}
  TrapDecision on_error(int error_number) override {
    if (error_number == platform::error_number::bad_file_name) {
      refused = true;
      return TrapDecision::skip;
    }
    return handler_.on_error(error_number);
  }
  bool refused = false;

 private:
  ErrorTrap& handler_;
};

std::string export_file_name(const SessionBlock& session, std::string_view base) {
  return std::string(1, data_drive_letter(session)) + ":" + std::string(base) + ".RES";
}

void refuse_name(Toolkit& tk, std::string_view message) {
  tk.print_at(16, 10, message, Role::emphasis, LineEnd::no);
  tk.beep();
  tk.wait_any_key(22);
  for (const int row : {14, 16}) tk.clear_row(row);
}

// Asks for the name until the file is written; returns the name.
std::string write_export(ProgramContext& ctx, const std::vector<std::string>& text) {
  Toolkit& tk = ctx.toolkit;
  for (;;) {
    tk.move_cursor(14, 10);
    std::string name =
        read_typed_line(tk, tk.keys(), "Enter a file name of up to 8 characters : ", 60);
    name = name.substr(0, name_length);
    to_upper(name);
    name = records::trimmed_of_blanks_and_nuls(name);
    if (name.empty()) {
      refuse_name(tk, "Please type a name for the file.");
      continue;
    }
    const std::string file = export_file_name(ctx.session, name);
    RefusedNameTrap trap(ctx.disk_error_handler);
    bool written = false;
    if (platform::parse_dos_name(file)) {
      TrapScope scope(ctx.guard, trap);
      const ExportedText resume{file, text};
      written = ctx.guard.step([&] { replace_text_files(ctx.drives(), {&resume, 1}); });
    }
    if (written) return name;
    if (!trap.refused && platform::parse_dos_name(file)) continue;
    refuse_name(tk, "A file name is 1 to 8 letters or digits, and no device's name.");
  }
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
  if (tk.input_field(11, 62, 1, "Y\\N\\\r\\") != "Y") return;
  const std::string name = write_export(ctx, export_lines(lines));
  tk.print_at(18, 14, "Your editing file will be: ", Role::current, LineEnd::no);
  tk.print(name + ".RES", Role::emphasis, LineEnd::no);
  tk.wait_any_key(22);
}

}  // namespace vocato::output
