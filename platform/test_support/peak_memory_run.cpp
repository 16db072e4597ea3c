// peak_memory_run REPORT PROGRAM [ARGUMENT...]: runs PROGRAM as a child of
// its own, writes the child's peak resident memory in KiB (wait4's
// ru_maxrss) to the file REPORT, and exits as the child did.
//
// Linux carries the peak of a process's old memory across exec, and a child
// started straight from a benchmark inherits the benchmark's peak that way.
// This program is small and uses only the C library: the child it forks
// inherits only its few pages, so the figure is the child's own peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: peak_memory_run REPORT PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("peak_memory_run: fork");
    return 2;
  }
  if (child == 0) {
    ::execv(argv[2], argv + 2);
    std::perror("peak_memory_run: exec");
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(child, &status, 0, &usage) != child) {
    std::perror("peak_memory_run: wait4");
    return 2;
  }
  std::FILE* report = std::fopen(argv[1], "w");
  if (report == nullptr || std::fprintf(report, "%ld\n", usage.ru_maxrss) < 0 ||
      std::fclose(report) != 0) {
    std::perror("peak_memory_run: the report");
    return 2;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Ended by a signal: end by the same one, as the caller would have seen.
  std::signal(WTERMSIG(status), SIG_DFL);
  std::raise(WTERMSIG(status));
  return 128 + WTERMSIG(status);
}
