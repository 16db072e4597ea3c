/*
 * Answers file errors in the new-name dialogue by waiting for a key and skipping the step, except
 * for a full disk.
 */
#include "pick/pick_traps.h"

#include "platform/platform_error.h"

namespace vocato::pick {

void refuse_file_name(Toolkit& toolkit, std::string_view message) {
  // Blanked first, so that a short message leaves no older text behind it.
  toolkit.print_at(17, 1, blank_line, Role::current, LineEnd::no);
  toolkit.print_at(17, 1, message, Role::bar, LineEnd::no);
  toolkit.next_key();
}

TrapDecision InvalidFileNameTrap::on_error(int error_number) {
  // Tested before a key is read, so the handler's own decision is returned.
  if (error_number == platform::error_number::disk_full) return handler_.on_error(error_number);
  refuse_file_name(toolkit_, invalid_file_name_message);
  return TrapDecision::skip;
}

TrapDecision DialogueErrorTrap::on_error(int error_number) {
  if (error_number == platform::error_number::disk_full) return handler_.on_error(error_number);
  toolkit_.next_key();
  return TrapDecision::skip;
}

}  // namespace vocato::pick
