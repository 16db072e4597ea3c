#include "common/screen_writer.h"

namespace vocato {

namespace {

// Line ends below this row scroll rows 1 to 24, as the PC text screen did
// with its bottom row kept for the system.
constexpr int scroll_bottom = 24;

}  // namespace

// Keeps references to the screen and the scheme, so both must outlive the writer.
ScreenWriter::ScreenWriter(platform::Screen& screen, const ColourScheme& scheme)
    : screen_(screen), scheme_(scheme), fg_(scheme.normal_fg), bg_(scheme.normal_bg) {}

void ScreenWriter::set_colours(std::uint8_t fg, std::uint8_t bg) {
  fg_ = fg;
  bg_ = bg;
}

void ScreenWriter::set_normal() {
  set_colours(scheme_.normal_fg, scheme_.normal_bg);
}
void ScreenWriter::set_emphasis() {
  set_colours(scheme_.emphasis_fg, scheme_.emphasis_bg);
}
void ScreenWriter::set_data() {
  set_colours(scheme_.data_fg, scheme_.field_bg);
}
void ScreenWriter::set_frame() {
  set_colours(scheme_.frame_fg, 0);
}

// Role::current changes nothing, so the text takes whatever pair was set last.
void ScreenWriter::role_colours(Role role) {
  switch (role) {
    case Role::current:
      break;
    case Role::emphasis:
      set_emphasis();
      break;
    case Role::bar:
      set_colours(scheme_.bar_fg, scheme_.bar_bg);
      break;
    case Role::unavailable:
      set_colours(scheme_.unavailable_fg, scheme_.unavailable_bg);
      break;
    case Role::field:
      set_colours(scheme_.field_fg, scheme_.field_bg);
      break;
    case Role::data:
      set_data();
      break;
  }
}

// An explicit move drops a pending wrap; otherwise the next character would first jump down a row
// from the new position.
void ScreenWriter::move_cursor(int row, int col) {
  wrap_pending_ = false;
  screen_.move_cursor(row, col);
}

// A character written in column 80 leaves the cursor there with the wrap to
// the next row pending, as on the PC screen: the next character wraps, while
// a line end moves down only once.
void ScreenWriter::put_text(std::string_view text) {
  // The text is put a row's remainder at a time; the cursor ends after the
  // last character, or stays on column 80 with a line end pending.
  constexpr int cols = platform::Screen::cols;
  while (!text.empty()) {
    if (wrap_pending_) line_end();
    const int row = screen_.cursor_row();
    const int col = screen_.cursor_col();
    const int room = cols - col + 1;
    const std::string_view run = text.substr(0, static_cast<std::size_t>(room));
    screen_.put_run(row, col, run, fg_, bg_);
    text.remove_prefix(run.size());
    const int end = col + static_cast<int>(run.size());
    if (end <= cols) {
      screen_.move_cursor(row, end);
    } else {
      wrap_pending_ = true;
    }
  }
}

void ScreenWriter::line_end() {
  wrap_pending_ = false;
  const int row = screen_.cursor_row();
  if (row < scroll_bottom || row > scroll_bottom) {
    screen_.move_cursor(row + 1, 1);
    return;
  }
  screen_.scroll_up(1, scroll_bottom, platform::Cell{' ', fg_, bg_});
  screen_.move_cursor(scroll_bottom, 1);
}

void ScreenWriter::print(std::string_view text, Role role, LineEnd end) {
  role_colours(role);
  put_text(text);
  // The line end comes before the return to normal colours, so a row scrolled in takes the
  // background of the role.
  if (end == LineEnd::yes) line_end();
  if (role != Role::current) set_normal();
}

void ScreenWriter::print_at(int row, int col, std::string_view text, Role role, LineEnd end) {
  move_cursor(row, col);
  print(text, role, end);
}

void ScreenWriter::print_field_fill(int row, int col) {
  // Ends with a line end, so the cursor does not stay in the field; callers must position it again
  // for input.
  print_at(row, col, scheme_.field_fill, Role::field);
}

void ScreenWriter::hide_cursor() {
  screen_.set_cursor_shape(platform::CursorShape::hidden);
}
void ScreenWriter::show_cursor() {
  screen_.set_cursor_shape(platform::CursorShape::visible);
}
void ScreenWriter::show_input_cursor() {
  screen_.set_cursor_shape(platform::CursorShape::input);
}

void ScreenWriter::clear_screen() {
  wrap_pending_ = false;
  note_row_ = 0;
  note_.clear();
  screen_.clear(fg_, bg_);
}

void ScreenWriter::draw_box(int top, int left, int bottom, int right) {
  // The box covers columns left to right - 1: from 1 to 80 the width is 77, and with both corners
  // a line has 79 characters. `right` must be at least left + 2, or the unsigned width wraps.
  const auto width = static_cast<std::size_t>(right - left - 2);
  const int height = bottom - top - 1;
  print_at(top, left, pc::top_left + std::string(width, pc::horizontal) + pc::top_right);
  for (int i = 1; i <= height; ++i) {
    print_at(top + i, left, pc::vertical + std::string(width, ' ') + pc::vertical);
  }
  print_at(bottom, left, pc::bottom_left + std::string(width, pc::horizontal) + pc::bottom_right);
}

// Blanks columns 1 to 77 in the current colours and leaves the cursor at (1, 1). LineEnd::no keeps
// a clear of row 24 from scrolling the screen.
void ScreenWriter::clear_row(int row) {
  home_cursor();
  print_at(row, 1, blank_line, Role::current, LineEnd::no);
  home_cursor();
}

void ScreenWriter::note_until_next_key(int row, int col, std::string_view text, Role role) {
  key_read();  // one note at a time
  print_at(row, col, text, role, LineEnd::no);
  note_row_ = row;
  for (int c = col; c < col + static_cast<int>(text.size()) && c <= platform::Screen::cols; ++c) {
    note_.push_back(NoteCell{c, screen_.at(row, c)});
  }
}

void ScreenWriter::key_read() {
  if (note_row_ == 0) return;
  const platform::Cell blank{' ', scheme_.normal_fg, scheme_.normal_bg};
  for (const NoteCell& shown : note_) {
    if (screen_.at(note_row_, shown.col) == shown.cell) screen_.put(note_row_, shown.col, blank);
  }
  note_row_ = 0;
  note_.clear();
}

}  // namespace vocato
