#pragma once

#include <cstdint>
#include <optional>

#include "records/record_bytes.h"

namespace vocato::setup {

// Record 1 of the configuration file VIDODOZ.CNF: the data drive, the paper
// and the display, one byte each, then two reserved bytes that are written
// back exactly as read.
class ConfigRecord : public records::RecordBytes<5> {
 public:
  static constexpr char unset = '?';

  // The three settings unset and the reserved bytes blank: a new file.
  ConfigRecord();

  char data_drive() const { return setting(data_drive_position); }
  char paper() const { return setting(paper_position); }
  char display() const { return setting(display_position); }
  void set_data_drive(char drive) {
    set_byte_at(data_drive_position, static_cast<std::uint8_t>(drive));
  }
  void set_paper(char answer) { set_byte_at(paper_position, static_cast<std::uint8_t>(answer)); }
  void set_display(char answer) {
    set_byte_at(display_position, static_cast<std::uint8_t>(answer));
  }

 private:
  static constexpr int data_drive_position = 1;
  static constexpr int paper_position = 2;
  static constexpr int display_position = 3;

  // A NUL byte (a record that was never written) reads as not set.
  char setting(int position) const;
};
static_assert(ConfigRecord::size == 5);

// "?" or a space: the setting has not been given yet.
bool is_unset(char setting);
// 0 for a space or "N", 1 otherwise (an unset "?" counts as continuous paper).
std::int16_t continuous_paper_for(char paper);
// The display value of "C" (colour), "B" (black-and-white) or "M"
// (monochrome); nullopt for anything else.
std::optional<std::int16_t> display_type_for(char display);

}  // namespace vocato::setup
