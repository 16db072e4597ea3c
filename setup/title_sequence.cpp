#include "setup/title_sequence.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/toolkit.h"

namespace vocato::setup {

namespace {

constexpr std::array<std::string_view, 8> letters{"V", "o", "c", "a", "t", "o", "!", "(tm)"};
constexpr int letter_row = 6;
constexpr int start_col = 68;
constexpr int underline_row = 7;
constexpr int underline_first = 29;
constexpr int underline_last = 47;
// About a second for the whole sequence: 256 letter steps and 19 underline steps.
constexpr int letter_step_ms = 3;
constexpr int underline_step_ms = 12;

// Letter i (from 1) has colour i, but 1 is 14, letters 4 to 7 are bright
// (i + 8) and the last one is 14 again.
std::uint8_t letter_colour(int i) {
  if (i == 1 || i == 8) return 14;
  if (i >= 4) return static_cast<std::uint8_t>(i + 8);
  return static_cast<std::uint8_t>(i);
}

int resting_col(int i) {
  return 28 + 2 * i;
}

class TitleSequence {
 public:
  TitleSequence(Toolkit& toolkit, bool monochrome) : toolkit_(toolkit), monochrome_(monochrome) {}

  void run() {
    toolkit_.set_frame();
    toolkit_.draw_box(1, 6, 23, 74);
    toolkit_.set_normal();
    for (int i = 1; i <= 8 && !cut_; ++i) {
      for (int col = start_col; col >= resting_col(i) && !cut_; --col) {
        write_letter(i, col);
        pause(letter_step_ms);
      }
    }
    for (int col = underline_first; col <= underline_last && !cut_; ++col) {
      write_underline(col);
      pause(underline_step_ms);
    }
    if (cut_) draw_finished();
    toolkit_.set_normal();
    toolkit_.wait_any_key(23);
    toolkit_.clear_screen();
  }

 private:
  // The trailing space wipes the letter's previous place.
  void write_letter(int i, int col) {
    if (monochrome_) {
      toolkit_.set_emphasis();
    } else {
      toolkit_.set_colours(letter_colour(i), 0);
    }
    toolkit_.print_at(letter_row, col, std::string(letters[static_cast<std::size_t>(i - 1)]) + " ");
  }

  void write_underline(int col) {
    toolkit_.print_at(underline_row, col, std::string(1, pc::horizontal), Role::bar);
  }

  // A key cuts the animation short: it is consumed and the rest is skipped.
  void pause(int milliseconds) {
    if (toolkit_.key_ready(milliseconds)) {
      toolkit_.next_key();
      cut_ = true;
    }
  }

  void draw_finished() {
    toolkit_.set_normal();
    const int last_inside = 72;
    toolkit_.print_at(letter_row, resting_col(1),
                      std::string(static_cast<std::size_t>(last_inside - resting_col(1) + 1), ' '));
    for (int i = 1; i <= 8; ++i) write_letter(i, resting_col(i));
    for (int col = underline_first; col <= underline_last; ++col) write_underline(col);
  }

  Toolkit& toolkit_;
  const bool monochrome_;
  bool cut_ = false;
};

}  // namespace

void show_title_sequence(Toolkit& toolkit, bool monochrome) {
  TitleSequence(toolkit, monochrome).run();
}

}  // namespace vocato::setup
