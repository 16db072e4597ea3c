#include "pick/new_name_dialogue.h"

#include <algorithm>

#include "common/text.h"
#include "pick/person_code.h"
#include "pick/person_header.h"
#include "pick/pick_traps.h"
#include "records/person_files.h"

namespace vocato::pick {

namespace {

constexpr int name_width = 31;
constexpr int file_name_width = 8;

using records::PersonFile;

bool is_reserved(const std::string& name) {
  return name == "NEW FILE" || name == "NEWFILE" || name == "NEW";
}

bool is_duplicate(ProgramContext& ctx, const std::vector<std::string>& person_list,
                  const std::string& name) {
  if (std::find(person_list.begin(), person_list.end(), name) != person_list.end()) return true;
  // A listing that failed lists nothing; an existing person must still not
  // be overwritten.
  return ctx.drives().exists(
      records::person_file_name(data_drive_letter(ctx.session), name, PersonFile::header));
}

std::string ask_file_name(Toolkit& tk) {
  tk.print_at(17, 1, blank_line, Role::current, LineEnd::no);
  tk.print_at(17, 1, "Enter Name for future file retrieval (up to 8 letters) :", Role::bar,
              LineEnd::no);
  std::string name =
      tk.edit_fixed_field(17, 57, file_name_width, std::string(file_name_width, ' '));
  trim_right(name);
  to_upper(name);
  return name;
}

// Creates the person's .CAT and .DMO; on any refusal removes what it made so
// that no half-made person is left on the disk.
class NewPersonFiles {
 public:
  NewPersonFiles(ProgramContext& ctx, std::string name)
      : ctx_(ctx), drive_(data_drive_letter(ctx.session)), name_(std::move(name)) {}

  bool create_catalog() {
    InvalidFileNameTrap trap(ctx_.toolkit);
    TrapScope scope(ctx_.guard, trap);
    return ctx_.guard.step([&] {
      platform::RecordFile catalog = open(PersonFile::catalog, platform::OpenMode::output);
      catalog_made_ = true;
      records::write_blank_catalog(catalog);
      catalog.close();
    });
  }

  bool write_header(const records::HeaderRecord& image) {
    platform::RecordFile header;
    {
      InvalidFileNameTrap trap(ctx_.toolkit);
      TrapScope scope(ctx_.guard, trap);
      if (!ctx_.guard.step([&] {
            header = open(PersonFile::header, platform::OpenMode::random);
            header_made_ = true;
          })) {
        return false;
      }
    }
    DialogueErrorTrap trap(ctx_.toolkit);
    TrapScope scope(ctx_.guard, trap);
    return ctx_.guard.step([&] {
      image.write_to(header, 1);
      header.close();
    });
  }

  void remove_made_files() {
    IgnoreErrors ignore;
    TrapScope scope(ctx_.guard, ignore);
    const auto remove = [&](PersonFile file) {
      ctx_.guard.step([&] { ctx_.drives().remove(file_name(file)); });
    };
    if (header_made_) remove(PersonFile::header);
    if (catalog_made_) remove(PersonFile::catalog);
  }

 private:
  std::string file_name(PersonFile file) const {
    return records::person_file_name(drive_, name_, file);
  }
  platform::RecordFile open(PersonFile file, platform::OpenMode mode) {
    return ctx_.drives().open(file_name(file), records::record_length_of(file), mode);
  }

  ProgramContext& ctx_;
  char drive_;
  std::string name_;
  bool catalog_made_ = false;
  bool header_made_ = false;
};

}  // namespace

PersonChoice new_name_dialogue(ProgramContext& ctx, const std::vector<std::string>& person_list) {
  Toolkit& tk = ctx.toolkit;
  tk.print_at(17, 1, "Enter Name EXACTLY as it will appear on RESUME:", Role::bar, LineEnd::no);
  const std::string typed = tk.edit_fixed_field(17, 48, name_width, std::string(name_width, ' '));
  tk.print_at(17, 1, blank_line, Role::current, LineEnd::no);

  PersonChoice person{records::HeaderRecord::for_new_person(person_code(typed), typed), true};
  ctx.session.person_name = trimmed_right(typed);

  for (;;) {
    const std::string name = ask_file_name(tk);
    if (is_reserved(name)) {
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
    NewPersonFiles files(ctx, name);
    if (!files.create_catalog()) {
      files.remove_made_files();
      continue;
    }
    ctx.session.file_name = name;
    tk.print_at(17, 1, blank_line, Role::current, LineEnd::no);
    if (!files.write_header(person.header)) {
      files.remove_made_files();
      continue;
    }
    ctx.session.person_name = person.header.person_name();
    return person;
  }
}

}  // namespace vocato::pick
