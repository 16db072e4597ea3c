#pragma once

namespace vocato::platform {

// The terminal is taken over by CursesScreen and given back on every way out:
//  - normal end: ~CursesScreen restores it;
//  - exit() anywhere, or an uncaught exception (std::terminate): restore_terminal
//    runs from an atexit hook and from a terminate handler;
//  - ABRT, SEGV, BUS, FPE, ILL, TRAP and SYS (a fault, or kill): the handler
//    resets the terminal with prebuilt bytes, sets the default action back
//    and raises the signal again, so the process ends by it (async-signal-safe);
//  - SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2 and
//    every other signal that would end the process and can be caught: the
//    handler only records the signal (async-signal-safe). The key reader, woken from its wait,
//    throws TerminalSignal so the program unwinds (open files close through their destructors).
//    main catches it, calls restore_terminal() and returns exit_status(). A second signal before
//    the terminal is restored resets the terminal with prebuilt bytes and ends the process at once,
//    so a program that stopped reading keys can still be stopped.
// Ctrl-C typed at the keyboard is an ordinary key (code 3), not SIGINT.
//
// Typical main:
//   try {
//     CursesScreen screen;
//     CursesKeySource keys(screen);
//     ... run the programs ...
//   } catch (const TerminalSignal& signal) {
//     restore_terminal();
//     return signal.exit_status();
//   }

// Thrown by the key reader when a terminating signal arrived, or when the
// terminal's input ended (reported as SIGHUP). It is deliberately not a
// std::exception, so that handlers for ordinary errors let it through.
class TerminalSignal {
 public:
  explicit TerminalSignal(int signal_number) : signal_number_(signal_number) {}
  int signal_number() const { return signal_number_; }
  // The shell convention for a process ended by a signal: 128 + the signal.
  int exit_status() const { return 128 + signal_number_; }

 private:
  int signal_number_;
};

// Leaves curses mode at once: cursor visible, normal screen, terminal modes
// as before, the signals' previous handlers back. Safe to call more than once
// and when the terminal was never taken over; a fatal-error path can call it
// before printing its message.
void restore_terminal() noexcept;

// Used by the curses backend itself.

// Takes over the terminal in curses mode (UTF-8 characters, raw keys without
// echo, keypad on) and installs the handlers described above. Throws
// std::runtime_error when the terminal cannot be used, std::logic_error when
// it is already taken.
void start_terminal();
// True between start_terminal and restore_terminal.
bool terminal_active();
// Throws TerminalSignal if a terminating signal has arrived.
void check_terminal_signal();

}  // namespace vocato::platform
