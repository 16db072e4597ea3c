#include "platform/curses/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/curses/curses_library.h"
#include "platform/message_text.h"

namespace vocato::platform {

namespace {

// Every signal that ends the process by default and can be caught, except
// those a fault raises at the faulting instruction. SIGXFSZ is ignored
// instead (report_file_size_limit_as_error), so that a file-size limit is a
// write error.
constexpr std::array<int, 13> fixed_signals = {SIGINT,  SIGTERM, SIGHUP,   SIGQUIT,   SIGPIPE,
                                               SIGALRM, SIGUSR1, SIGUSR2,  SIGVTALRM, SIGPROF,
                                               SIGIO,   SIGPWR,  SIGSTKFLT};
// The signals of a fault (and abort()): the program cannot go on after
// them, so their handler gives the terminal back and ends the process by
// the signal itself, with its status and its core dump.
constexpr std::array<int, 7> fault_signals = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE,
                                              SIGILL,  SIGTRAP, SIGSYS};

volatile std::sig_atomic_t pending_signal = 0;
volatile std::sig_atomic_t active = 0;

// Everything the signal handler touches is prepared before the handlers are
// installed, so the handler itself only calls tcsetattr, write and _exit.
struct termios saved_modes {};
bool have_saved_modes = false;
std::array<char, 256> reset_bytes{};
std::size_t reset_length = 0;

std::array<struct sigaction, NSIG> previous_actions{};
SCREEN* session = nullptr;
bool started_once = false;
std::terminate_handler previous_terminate = nullptr;

void emergency_reset() {
  if (have_saved_modes) tcsetattr(STDOUT_FILENO, TCSANOW, &saved_modes);
  std::size_t done = 0;
  while (done < reset_length) {
    ssize_t n = write(STDOUT_FILENO, reset_bytes.data() + done, reset_length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

extern "C" void on_terminal_signal(int number) {
  if (pending_signal != 0 && active != 0) {
    emergency_reset();
    _exit(128 + number);
  }
  pending_signal = number;
}

// Back to the default action, then the signal again: it is blocked while
// its handler runs, so it ends the process as soon as the handler returns
// (a fault at an instruction would also come back to it there).
extern "C" void on_fault_signal(int number) {
  if (active != 0) emergency_reset();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(number, &default_action, nullptr);
  raise(number);
}

[[noreturn]] void on_terminate() {
  restore_terminal();
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

void restore_at_exit() {
  restore_terminal();
}

// Appends a terminfo string without its padding marks ("$<5>"), which only
// tputs understands.
void append_capability(std::string& out, const char* name) {
  const char* value = curses().tigetstr(name);
  // tigetstr answers (char*)-1 for a name that is not a string capability.
  if (value == nullptr ||
      value == reinterpret_cast<const char*>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    return;
  }
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close != nullptr) {
        p = close;
        continue;
      }
    }
    out += *p;
  }
}

void prepare_reset_bytes() {
  std::string bytes;
  append_capability(bytes, "sgr0");
  append_capability(bytes, "cnorm");
  append_capability(bytes, "rmkx");
  std::size_t before_screen = bytes.size();
  append_capability(bytes, "rmcup");
  if (bytes.size() == before_screen) bytes += "\r\n";
  if (bytes.size() > reset_bytes.size()) bytes.resize(reset_bytes.size());
  std::memcpy(reset_bytes.data(), bytes.data(), bytes.size());
  reset_length = bytes.size();
}

// The signals whose handlers were replaced: the fixed ones, the real-time
// ones, whose range is known only at run time, and the fault signals.
std::array<int, NSIG> installed_signals{};
std::size_t installed_count = 0;

// A fault handler for an overflowed stack needs a stack of its own.
std::array<char, std::size_t{64} * 1024> fault_stack{};
stack_t previous_stack{};
bool fault_stack_installed = false;

void install_fault_handlers() {
  stack_t stack{};
  stack.ss_sp = fault_stack.data();
  stack.ss_size = fault_stack.size();
  fault_stack_installed = sigaltstack(&stack, &previous_stack) == 0;
  struct sigaction action {};
  action.sa_handler = on_fault_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK;
  for (const int number : fault_signals) {
    sigaction(number, &action, &previous_actions[static_cast<std::size_t>(number)]);
    installed_signals[installed_count++] = number;
  }
}

void install_signal_handlers() {
  installed_count = 0;
  for (const int number : fixed_signals) installed_signals[installed_count++] = number;
  for (int number = SIGRTMIN; number <= SIGRTMAX && installed_count < NSIG; ++number) {
    installed_signals[installed_count++] = number;
  }
  struct sigaction action {};
  action.sa_handler = on_terminal_signal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < installed_count; ++i)
    sigaddset(&action.sa_mask, installed_signals[i]);
  // No SA_RESTART: the key reader's wait must end with EINTR so it can act.
  action.sa_flags = 0;
  for (std::size_t i = 0; i < installed_count; ++i) {
    const int number = installed_signals[i];
    sigaction(number, &action, &previous_actions[static_cast<std::size_t>(number)]);
  }
  install_fault_handlers();
}

void restore_signal_handlers() {
  for (std::size_t i = 0; i < installed_count; ++i) {
    const int number = installed_signals[i];
    sigaction(number, &previous_actions[static_cast<std::size_t>(number)], nullptr);
  }
  installed_count = 0;
  if (fault_stack_installed) sigaltstack(&previous_stack, nullptr);
  fault_stack_installed = false;
}

bool ctype_is_utf8() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// The wide-character curses output needs a UTF-8 character type; the user's
// locale is preferred, C.UTF-8 is the fallback.
void use_utf8_ctype() {
  std::setlocale(LC_CTYPE, "");
  if (ctype_is_utf8()) return;
  for (const char* name : {"C.UTF-8", "C.utf8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr && ctype_is_utf8()) return;
  }
}

}  // namespace

void start_terminal() {
  if (started_once) throw std::logic_error("the terminal is already in use");
  // Loaded before anything is changed, so that a library that fails leaves
  // the terminal, the locale and the signals as they were.
  const CursesLibrary& library = curses();
  use_utf8_ctype();
  have_saved_modes = tcgetattr(STDOUT_FILENO, &saved_modes) == 0;
  // Installed before newterm so that curses keeps its own hands off these signals.
  install_signal_handlers();
  session = library.newterm(nullptr, stdout, stdin);
  if (session == nullptr) {
    restore_signal_handlers();
    const char* term = std::getenv("TERM");
    throw std::runtime_error(
        "cannot use the terminal (TERM=" + excerpt_for_message(term != nullptr ? term : "") + ")");
  }
  started_once = true;
  library.set_term(session);
  library.raw();
  library.noecho();
  library.nonl();
  library.intrflush(library.screen(), FALSE);
  library.keypad(library.screen(), TRUE);
  prepare_reset_bytes();
  previous_terminate = std::set_terminate(on_terminate);
  std::atexit(restore_at_exit);
  active = 1;
}

bool terminal_active() {
  return active != 0;
}

void check_terminal_signal() {
  int number = pending_signal;
  if (number != 0) throw TerminalSignal(number);
}

void restore_terminal() noexcept {
  if (active == 0) return;
  const CursesLibrary& library = curses();
  library.curs_set(1);
  library.endwin();
  active = 0;
  restore_signal_handlers();
  library.delscreen(session);
  session = nullptr;
  std::fflush(stdout);
}

}  // namespace vocato::platform
