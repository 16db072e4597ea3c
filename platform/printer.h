#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fault_injector.h"

namespace vocato::platform {

// Where printed bytes go. Ports take the PC character set and report a
// printer that is not ready by throwing PlatformError 24, 25 or 27.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual void send(std::string_view bytes) = 0;
  // Ends the current print job (the output so far goes to the printer).
  virtual void end_job() {}
  // Where the pages went, in UTF-8, for the message after printing; empty
  // when there is nothing to tell the user.
  virtual std::string where_pages_go() const { return {}; }
};

// A line printer: text, tab to a column, line ends and form feeds. Keeps the
// print column so that tab_to can pad with spaces.
class Printer {
 public:
  explicit Printer(std::unique_ptr<PrinterPort> port) : port_(std::move(port)) {}

  void print(std::string_view text);
  // Moves to print column `column` (from 1) with spaces; past it, one space.
  void tab_to(int column);
  void line_end();
  void form_feed();
  void end_job();
  // The port's sentence for where the pages went (see PrinterPort).
  std::string where_pages_go() const { return port_->where_pages_go(); }

  void set_fault_injector(const FaultInjector* faults) { faults_ = faults; }

 private:
  void send(std::string_view bytes);

  std::unique_ptr<PrinterPort> port_;
  const FaultInjector* faults_ = nullptr;
  int column_ = 1;
};

// Appends the printed text, turned into UTF-8, to a spool file.
class SpoolFilePort : public PrinterPort {
 public:
  explicit SpoolFilePort(std::filesystem::path path) : path_(std::move(path)) {}
  void send(std::string_view bytes) override;
  // "Printed to " + the file's name + " in " + its directory.
  std::string where_pages_go() const override;

 private:
  std::filesystem::path path_;
};

// Pipes each print job to the CUPS `lp` command (no shell is involved; the
// destination is passed as one argument).
class PrintCommandPort : public PrinterPort {
 public:
  explicit PrintCommandPort(std::string destination) : destination_(std::move(destination)) {}
  ~PrintCommandPort() override;
  void send(std::string_view bytes) override;
  void end_job() override;
  // "Sent to printer " + the destination, or to the default one.
  std::string where_pages_go() const override;

 private:
  std::string destination_;
  std::string job_;
};

// Keeps printed output in memory (tests and headless checks).
class MemoryPrinterPort : public PrinterPort {
 public:
  void send(std::string_view bytes) override { output_ += bytes; }
  const std::string& output() const { return output_; }

 private:
  std::string output_;
};

// The default CUPS destination named by `lpstat -d`, if any.
std::string default_print_destination();

}  // namespace vocato::platform
