/*
 * Takes a new person's name once, then loops over the file name until one passes the checks and
 * the person's files are committed. The reserved, blank and duplicate checks come first, each with
 * its own message; make_person_files then does the disk work under two error traps in turn, and
 * its failure leads back to the same question. The session's names are set on the way.
 */
#include "pick/new_name_dialogue.h"

#include <algorithm>

#include "common/text.h"
#include "pick/person_header.h"
#include "pick/pick_traps.h"
#include "records/letter_case.h"
#include "records/new_person_files.h"
#include "records/person_code.h"
#include "records/person_files.h"

namespace vocato::pick {

namespace {

constexpr int name_width = 31;
constexpr int file_name_width = 8;

bool is_duplicate(ProgramContext& ctx, const std::vector<std::string>& person_list,
                  const std::string& name) {
  if (std::find(person_list.begin(), person_list.end(), name) != person_list.end()) return true;
  // A listing that failed lists nothing; an existing person must still not
  // be overwritten.
  return ctx.drives().exists(
      records::person_file_name(data_drive_letter(ctx.session), name, records::PersonFile::header));
}

std::string ask_file_name(Toolkit& tk) {
  tk.print_at(17, 1, blank_line, Role::current, LineEnd::no);
  tk.print_at(17, 1, "Enter Name for future file retrieval (up to 8 letters) :", Role::bar,
              LineEnd::no);
  std::string name =
      tk.edit_fixed_field(17, 57, file_name_width, std::string(file_name_width, ' '));
  // The field starts as eight blanks, so trailing ones are cut first: a typed smith becomes SMITH,
  // while a blank inside, as in AB CD, stays and is refused by the caller.
  trim_right(name);
  to_upper(name);
  return name;
}

// The new person's files are opened under the trap that refuses the name,
// then written and committed under the one that only waits for a key; a
// refusal drops them, so no half-made person is left on the disk.
bool make_person_files(ProgramContext& ctx, const std::string& name,
                       const records::HeaderRecord& header) {
  // Declared outside the inner block because the files opened under the first trap are still
  // needed for writing under the second.
  records::NewPersonFiles files(ctx.drives(), data_drive_letter(ctx.session), name);
  {
    InvalidFileNameTrap trap(ctx.toolkit, ctx.disk_error_handler);
    TrapScope scope(ctx.guard, trap);
    if (!ctx.guard.step([&] { files.open(); })) return false;
  }
  ctx.session.file_name = name;
  ctx.toolkit.print_at(17, 1, blank_line, Role::current, LineEnd::no);
  DialogueErrorTrap trap(ctx.toolkit, ctx.disk_error_handler);
  TrapScope scope(ctx.guard, trap);
  return ctx.guard.step([&] { files.write_and_commit(header); });
}

}  // namespace

PersonChoice new_name_dialogue(ProgramContext& ctx, const std::vector<std::string>& person_list) {
  Toolkit& tk = ctx.toolkit;
  tk.print_at(17, 1, "Enter Name EXACTLY as it will appear on RESUME:", Role::bar, LineEnd::no);
  const std::string typed = tk.edit_fixed_field(17, 48, name_width, std::string(name_width, ' '));
  tk.print_at(17, 1, blank_line, Role::current, LineEnd::no);

  // Made once, before the loop: a refused file name asks only for another file name, and the
  // header keeps the person's name as typed.
  PersonChoice person{records::HeaderRecord::for_new_person(records::person_code(typed), typed),
                      true};
  ctx.session.person_name = trimmed_right(typed);

  for (;;) {
    const std::string name = ask_file_name(tk);
    if (records::is_reserved_file_name(name)) {
      refuse_file_name(tk, "INADVISABLE TO USE THIS NAME.  Press any key to Re-enter new filename");
      continue;
    }
    if (name.find(' ') != std::string::npos) {
      refuse_file_name(tk, invalid_file_name_message);
      continue;
    }
    if (is_duplicate(ctx, person_list, name)) {
      refuse_file_name(tk, "DUPLICATE FILENAME.  Press any key to Re-enter new filename");
      continue;
    }
    // False means a step was skipped; its trap has already answered the error, so the loop asks
    // again without a message here.
    if (!make_person_files(ctx, name, person.header)) continue;
    ctx.session.person_name = person.header.person_name();
    return person;
  }
}

}  // namespace vocato::pick
