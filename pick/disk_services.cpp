/*
 * Answers questions about drives and decides whether the skill table fits. Drive numbers run from
 * 1 for A to 16 for P, and 0 stands for the current drive in both the lookup and the measurement.
 * The space check combines the helpers: it estimates the need, measures the skill drive, shows the
 * total and available bytes, and either returns or ends the run.
 */
#include "pick/disk_services.h"

#include "records/skill_files.h"

namespace vocato::pick {

namespace {

constexpr int field_width = 10;  // "##,###,###"

std::string grouped(std::uint64_t value) {
  std::string digits = std::to_string(value);
  // Works from the right so that an inserted comma does not shift the places still to come:
  // 1234567 becomes 1234,567, then 1,234,567. The position is signed because numbers of up to
  // three digits start at zero or below and must skip the loop.
  for (auto at = static_cast<long>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits;
}

}  // namespace

int drive_number(std::string_view drive) {
  const char letter = drive_letter(drive);
  return letter >= 'A' && letter <= 'P' ? letter - 'A' + 1 : 0;
}

std::vector<std::string> list_files(ProgramContext& ctx, std::string_view drive,
                                    std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  std::vector<std::string> names;
  ctx.guard.step([&] { names = ctx.drives().list(drive_letter(drive), extension); });
  return names;
}

platform::DiskSpace disk_space(const platform::Drives& drives, int drive) {
  if (drive < 0 || drive > 16) return {};
  // Letters the machine has no drive for cannot be measured.
  const char letter = drive == 0 ? char{0} : static_cast<char>('A' + drive - 1);
  return drives.space(letter).value_or(platform::DiskSpace{});
}

std::string byte_count_text(std::uint64_t bytes) {
  const std::string text = grouped(bytes);
  if (text.size() > field_width) return "%" + text;
  return std::string(field_width - text.size(), ' ') + text;
}

std::uint64_t skill_space_needed(const SessionBlock& session, int sources, bool new_person) {
  // Three sources with an existing person on a shared drive need 7800 + 5460 + 1000 = 14260 bytes.
  std::uint64_t need = 2600 * static_cast<std::uint64_t>(sources) + 5460;
  if (session.data_drive == session.skill_drive) need += new_person ? 8000 : 1000;
  if (drive_number(session.skill_drive) == 0) need += 7000;
  return need;
}

void check_skill_space(ProgramContext& ctx, int sources, bool new_person) {
  Toolkit& tk = ctx.toolkit;
  const std::uint64_t need = skill_space_needed(ctx.session, sources, new_person);
  tk.print_at(2, 26, "Checking your Disk Space.");
  const platform::DiskSpace space = disk_space(ctx.drives(), drive_number(ctx.session.skill_drive));
  tk.print_at(5, 20, "Total Disk Space      : ", Role::current, LineEnd::no);
  tk.print(byte_count_text(space.total), Role::emphasis);
  tk.print_at(7, 20, "Available Disk Space  : ", Role::current, LineEnd::no);
  tk.print(byte_count_text(space.available), Role::emphasis);
  // Free space exactly equal to the need is not enough.
  if (space.available > need) return;

  tk.clear_row(15);
  tk.print_at(10, 17, "Your diskette has reached its maximum capacity.", Role::emphasis);
  tk.print_at(11, 20, "You will need to begin a new diskette now.", Role::emphasis);
  const std::string table = records::skill_table_file_name(skill_drive_letter(ctx.session));
  // The old table has to go before the next call, which ends the run and does not come back.
  if (ctx.drives().exists(table)) ctx.guard.step([&] { ctx.drives().remove(table); });
  ctx.end_run_after_message();
}

}  // namespace vocato::pick
