// Files the largest history the forms allow (207 records) as a person of a
// drive, the content the benchmarks time, so that the benchmark scripts can
// time whole runs of it from a shell.
// Usage: largest_history_person DRIVE_DIRECTORY NAME
#include <exception>
#include <filesystem>
#include <iostream>

#include "records/test_support/sample_person.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: largest_history_person DRIVE_DIRECTORY NAME\n";
    return 2;
  }
  try {
    vocato::records::test::largest_history().write(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "largest_history_person: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
