/*
 * Decides what becomes of a file or printer step that failed. The error number comes in through
 * on_error, which prompts where the user can help and answers retry or skip, or ends the run by
 * throwing RunEnded. error_outcome tells the caller what happened and also steers after_prompt, so
 * a branch that wants a skip must set it before calling that method. Numbers no branch handles
 * fall through to the fatal exit.
 */
#include "common/disk_error_handler.h"

#include "common/run_control.h"
#include "common/toolkit.h"
#include "platform/platform_error.h"

namespace vocato {

namespace en = platform::error_number;

void DiskErrorHandler::wait_before_retry() {
  if (platform::is_char(toolkit_.wait_any_key(24), platform::ascii::ctrl_c)) {
    throw RunEnded{run_failed};
  }
}

TrapDecision DiskErrorHandler::after_prompt() {
  toolkit_.print_at(23, 1, blank_line, Role::current, LineEnd::no);
  toolkit_.home_cursor();
  return error_outcome == ErrorOutcome::skipped ? TrapDecision::skip : TrapDecision::retry;
}

TrapDecision DiskErrorHandler::on_error(int e) {
  // The printer, write-protect and drive branches leave this value alone, which is what makes
  // after_prompt answer retry.
  error_outcome = ErrorOutcome::repeated;
  // Unlike the clearing in after_prompt, this one ends the line, so messages printed without a
  // position start below row 23.
  toolkit_.print_at(23, 1, blank_line);
  if (e == en::device_timeout || e == en::device_fault || e == en::out_of_paper) {
    toolkit_.print_at(23, 19, "***  Please ready your printer . . .  ***", Role::emphasis);
    wait_before_retry();
    return after_prompt();
  }
  if (e == en::file_not_found) {
    if (reports_missing_files_) {
      error_outcome = ErrorOutcome::reported;
      return TrapDecision::skip;
    }
    toolkit_.beep();
    toolkit_.print_at(23, 23,
                      "Please put " + disk_prompt_kind + " " + disk_prompt_name + " in drive " +
                          disk_prompt_drive,
                      Role::emphasis);
    // A plain wait is enough here: the step is skipped after the key, so this prompt cannot come
    // round again for it.
    toolkit_.wait_any_key(24);
    error_outcome = ErrorOutcome::skipped;
    return after_prompt();
  }
  if (e == en::file_already_open) {
    error_outcome = ErrorOutcome::skipped;
    return TrapDecision::skip;
  }
  if (e == en::device_io || e == en::disk_full || e == en::disk_media) {
    const char* message = e == en::device_io   ? "*** Device I/O error ***"
                          : e == en::disk_full ? "*** Disk Full error ***"
                                               : "*** Disk Media error ***";
    toolkit_.print(std::string(message) + " *** on drive " + disk_prompt_drive + " ***",
                   Role::emphasis);
    toolkit_.print("You must attend to this problem by using the backup of the file");
    toolkit_.print("    or creating a new usable diskette");
    fatal_exit();
  }
  // Without the reporting flag, too many files is fatal.
  if (e == en::too_many_files && reports_missing_files_) {
    error_outcome = ErrorOutcome::reported;
    return TrapDecision::skip;
  }
  if (e == en::permission_denied) {
    toolkit_.beep();
    toolkit_.print_at(
        23, 7,
        "Please remove the write-protect tab from the diskette in drive " + disk_prompt_drive,
        Role::emphasis);
    wait_before_retry();
    return after_prompt();
  }
  if (e == en::disk_not_ready) {
    toolkit_.beep();
    toolkit_.print_at(
        23, 10, "Please close the door or put the proper diskette in drive " + disk_prompt_drive,
        Role::emphasis);
    wait_before_retry();
    return after_prompt();
  }
  fatal_exit();
}

TrapDecision PromptThenSkip::on_error(int error_number) {
  // A fatal error still throws through here. After a declined repeat the handler's error_outcome
  // reads repeated although the step was skipped, and the flag stays set for the life of this
  // object.
  if (handler_.on_error(error_number) == TrapDecision::retry) declined_repeat_ = true;
  return TrapDecision::skip;
}

void DiskErrorHandler::fatal_exit() {
  toolkit_.print("Operating Error.  Check to see that your");
  toolkit_.print("   system is properly installed and ");
  toolkit_.print(guide_fatal_text ? "       use `V' to start Vocato! "
                                  : "     use 'Vocato'to start Vocato! ");
  toolkit_.show_cursor();
  // Set after the message, so the text already shown keeps its colours and later output takes the
  // exit colours.
  toolkit_.set_colours(toolkit_.scheme().exit_fg, toolkit_.scheme().normal_bg);
  // The message stays until a key is pressed: a terminal would lose it with the run.
  toolkit_.next_key();
  throw RunEnded{run_failed};
}

}  // namespace vocato
