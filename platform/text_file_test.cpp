/*
 * Drives TextFile through Drives on real files in a scratch directory that stands for drive B.
 * Written lines are checked as raw bytes with read_file, and bytes laid down by write_file are
 * read back with read_line. Failures come from two sources: an injected fault that strikes once,
 * and a file size limit that makes a real write fail.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/platform_error.h"
#include "platform/test_support/scratch_directory.h"
#include "platform/test_support/step_faults.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;

using test::error_number_of;
using testing::read_file;
using testing::write_file;

// An empty line is still an optional with a value, so only the end of the file stops the loop.
std::vector<std::string> all_lines(TextFile& file) {
  std::vector<std::string> lines;
  while (const auto line = file.read_line()) lines.push_back(*line);
  return lines;
}

// Fails the next step of `operation` on `name` with `number`, once.
class OneFault : public FaultInjector {
 public:
  OneFault(Operation operation, std::string name, int number)
      : operation_(operation), name_(std::move(name)), number_(number) {}
  std::optional<int> fault_for(Operation operation, std::string_view name) const override {
    // A step with another operation or name passes and leaves the fault armed.
    if (used_ || operation != operation_ || name != name_) return std::nullopt;
    used_ = true;
    return number_;
  }

 private:
  Operation operation_;
  std::string name_;
  int number_;
  mutable bool used_ = false;
};

class TextFileTest : public ::testing::Test {
 protected:
  fs::path on_b(const char* name) const { return temp_.path() / name; }

  // Declared before drives_, which is built from its path, and so destroyed after it.
  testing::ScratchDirectory temp_;
  Drives drives_{temp_.path(), {{'B', temp_.path()}}};
};

TEST_F(TextFileTest, LinesEndInCarriageReturnAndLineFeed) {
  write_file(on_b("SMITH.RES"), "an old, longer export that must go\r\n");
  TextFile out = drives_.create_text("B:SMITH.RES");
  out.write_line("     Ann Lee");
  out.write_line("");
  out.write_line(std::string(300, 'x'));  // longer than one read
  out.close();
  EXPECT_EQ(read_file(on_b("SMITH.RES")), "     Ann Lee\r\n\r\n" + std::string(300, 'x') + "\r\n");

  TextFile in = drives_.open_text("B:SMITH.RES");
  EXPECT_EQ(all_lines(in), (std::vector<std::string>{"     Ann Lee", "", std::string(300, 'x')}));
  EXPECT_FALSE(in.read_line()) << "nothing after the last line";
}

TEST_F(TextFileTest, ReadsLinesOfOtherWritersToo) {
  // The last two cases tell no line from an empty one: an empty file gives nothing, a lone line
  // end gives one empty string.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"line feeds alone", "A\nB\n", {"A", "B"}},
      {"a last line without its end", "A\r\nB", {"A", "B"}},
      {"a carriage return inside a line stays", "A\rB\r\n", {"A\rB"}},
      {"an empty file", "", {}},
      {"one empty line", "\r\n", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(on_b("IN.TXT"), c.bytes);
    TextFile in = drives_.open_text("B:IN.TXT");
    EXPECT_EQ(all_lines(in), c.lines);
  }
}

TEST_F(TextFileTest, AFileOverTheLimitIsReadPieceByPiece) {
  // Longer than the 256-byte chunk, so each full line has to be joined from several reads.
  const std::string line(999, 'y');
  std::string text;
  while (text.size() <= whole_file_limit) text += line + "\r\n";
  text += "last";
  write_file(on_b("BIG.TXT"), text);
  TextFile in = drives_.open_text("B:BIG.TXT");
  const std::vector<std::string> lines = all_lines(in);
  // Each full line takes 999 + 2 = 1001 bytes; the division drops the 4 bytes of "last", and the 1
  // counts that line.
  ASSERT_EQ(lines.size(), text.size() / (line.size() + 2) + 1);
  EXPECT_EQ(lines.front(), line);
  EXPECT_EQ(lines.back(), "last");
}

TEST_F(TextFileTest, OpeningAndFailedStepsGiveTheErrorNumbersOfTheLayer) {
  EXPECT_EQ(error_number_of([&] { drives_.open_text("B:NONE.TXT"); }),
            error_number::file_not_found);

  // The fault waits for a write, so creating the file and the refused second opening below do not
  // use it up.
  const OneFault full(Operation::write, "OUT.TXT", error_number::disk_full);
  drives_.set_fault_injector(&full);
  TextFile out = drives_.create_text("B:OUT.TXT");
  EXPECT_EQ(error_number_of([&] { drives_.open_text("B:OUT.TXT"); }),
            error_number::file_already_open);
  EXPECT_EQ(error_number_of([&] { out.write_line("one"); }), error_number::disk_full);
  out.write_line("one");  // the step repeated after the fault
  out.write_line("two");
  out.close();
  EXPECT_EQ(read_file(on_b("OUT.TXT")), "one\r\ntwo\r\n");
  EXPECT_EQ(error_number_of([&] { drives_.remove("B:OUT.TXT"); }), 0) << "closed for its drive";
}

// A file size limit stands in for a full disk: the write stops part way.
TEST_F(TextFileTest, ALineTheDiskCannotHoldLeavesNoPartOfIt) {
  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an error
  // instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  TextFile out = drives_.create_text("B:FULL.TXT");
  out.write_line("12345678");  // 10 bytes
  rlimit limit = old_limit;
  // With 10 bytes in the file, 6 are left for a line that needs 34. Only the soft limit drops, so
  // it can be raised again without privileges.
  limit.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  int number = 0;
  try {
    out.write_line("a line too long for what is left");
  } catch (const PlatformError& error) {
    number = error.number();
  }
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  // Limit and handler belong to the whole process, so both are put back before the checks, and the
  // next write needs the room.
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(number, error_number::disk_full);
  out.write_line("end");
  out.close();
  // "end" and its line end fill bytes 10 to 14, so a leftover sixth byte of the failed line would
  // show at the end.
  EXPECT_EQ(read_file(on_b("FULL.TXT")), "12345678\r\nend\r\n");
}

}  // namespace
}  // namespace vocato::platform
