/*
 * Checks that the printer keeps its column right across text, line ends and form feeds, that the
 * spool port writes PC characters as UTF-8, and that a failing step throws its number while
 * leaving output and column alone. The printer tests send through a memory port and compare its
 * raw output, while the spool tests work in a scratch directory. For the fault test, an injector
 * hands out queued numbers to print steps, one at a time.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/platform_error.h"
#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

// A printer on a memory port, with the port kept for looking at.
struct MemoryPrinter {
  MemoryPrinter() {
    // The raw pointer has to be taken before the move, which leaves `owned` null.
    auto owned = std::make_unique<MemoryPrinterPort>();
    port = owned.get();
    printer = std::make_unique<Printer>(std::move(owned));
  }
  MemoryPrinterPort* port;
  std::unique_ptr<Printer> printer;
};

// Columns count from 1, so "ABC" leaves the printer at column 4 and reaching 10 takes 6 spaces.
// "ABCD" already stands at 5 and gets none. Text that has passed the column, such as "ABCDE" at 6,
// gets a single space.
TEST(Printer, TabToPadsWithSpacesToTheColumn) {
  const struct {
    const char* before;
    int column;
    const char* expected;
  } cases[] = {
      {"", 1, ""},         {"", 5, "    "},        {"ABC", 10, "ABC      "},
      {"ABCD", 5, "ABCD"}, {"ABCDE", 5, "ABCDE "}, {"ABCDEFGHIJ", 5, "ABCDEFGHIJ "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.before + "\" to column " + std::to_string(c.column));
    MemoryPrinter p;
    p.printer->print(c.before);
    p.printer->tab_to(c.column);
    EXPECT_EQ(p.port->output(), c.expected);
  }
}

// With the column back at 1, tab_to(4) gives 3 spaces; if "AB" still counted it would give 1.
TEST(Printer, LineEndsAndFormFeedsStartTheColumnAgain) {
  MemoryPrinter p;
  p.printer->print("AB");
  p.printer->line_end();
  p.printer->tab_to(4);
  p.printer->print("X");
  p.printer->form_feed();
  p.printer->tab_to(3);
  p.printer->print("Y");
  EXPECT_EQ(p.port->output(), "AB\r\n   X\f  Y");
}

TEST(SpoolFilePort, WritesUtf8ForThePcCharactersAndPassesControlCodes) {
  const testing::ScratchDirectory temp;
  const auto path = temp.path() / "PRINTER.TXT";
  Printer printer(std::make_unique<SpoolFilePort>(path));
  printer.print("A\t\xcd\xba\x82\x9c");
  printer.line_end();
  printer.form_feed();
  printer.print("B");

  // Read while the printer still exists, so the text must reach the file without waiting for the
  // port's destruction.
  EXPECT_EQ(testing::read_file(path), "A\t═║é£\r\n\fB");
}

TEST(SpoolFilePort, ASpoolThatCannotBeWrittenIsADeviceFault) {
  const testing::ScratchDirectory temp;
  // Opening a directory for writing fails even for root, so the test does not depend on
  // permissions.
  SpoolFilePort port(temp.path());
  try {
    port.send("X");
    ADD_FAILURE() << "a directory was written as a spool file";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), 25);
  }
}

// Fails the next printer steps with the given numbers, one each.
class PrinterFaults : public FaultInjector {
 public:
  mutable std::vector<int> numbers;
  std::optional<int> fault_for(Operation operation, std::string_view name) const override {
    // A step that does not match leaves the queue as it is, so a number is used up only by a print
    // on "PRN".
    if (operation != Operation::print || name != "PRN" || numbers.empty()) return std::nullopt;
    const int number = numbers.front();
    numbers.erase(numbers.begin());
    return number;
  }
};

TEST(Printer, AnInjectedFaultThrowsAndSendsNothing) {
  // The keys compare as pointers, so the order of the steps is not fixed; each pass builds its own
  // printer and does not depend on it.
  const std::map<const char*, std::function<void(Printer&)>> steps = {
      {"print", [](Printer& printer) { printer.print("X"); }},
      {"tab_to", [](Printer& printer) { printer.tab_to(5); }},
      {"line_end", [](Printer& printer) { printer.line_end(); }},
      {"form_feed", [](Printer& printer) { printer.form_feed(); }},
  };
  for (const int number : {24, 25, 27}) {
    for (const auto& [name, step] : steps) {
      SCOPED_TRACE(std::string(name) + " failing with " + std::to_string(number));
      MemoryPrinter p;
      PrinterFaults faults;
      faults.numbers = {number};
      // Sent before the injector is set, so it cannot use up the one queued number.
      p.printer->print("AB");
      p.printer->set_fault_injector(&faults);
      try {
        step(*p.printer);
        ADD_FAILURE() << "no fault";
      } catch (const PlatformError& error) {
        EXPECT_EQ(error.number(), number);
      }
      EXPECT_EQ(p.port->output(), "AB");
      // The queue is empty now, so this step succeeds. "AB" left column 3, hence one space; a
      // counted "X" would give none and a counted line end would give 3.
      p.printer->tab_to(4);
      EXPECT_EQ(p.port->output(), "AB ") << "the failed step did not move the column";
    }
  }
}

}  // namespace
}  // namespace vocato::platform
