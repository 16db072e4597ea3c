/*
 * Draws a framed list of names over the screen, lets keys move a bar through it and gives back the
 * name under the bar. offered_names first narrows the names to those matching the field and picks
 * the starting bar; choose_from_list then redraws and reads a key in a loop until Enter or Esc.
 * Bar positions index the narrowed list, not the request's names. SavedArea copies the covered
 * cells before drawing, and its destructor puts them back on return.
 */
#include "common/list_window.h"

#include <algorithm>
#include <cstddef>

#include "common/prompts.h"
#include "common/text.h"
#include "records/letter_case.h"

namespace vocato {

namespace {

using platform::is_char;
using platform::is_extended;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

std::string upper(std::string_view text) {
  std::string copy(text);
  to_upper(copy);
  return copy;
}

// Only the name is folded here, so `prefix` must already be in upper case.
bool begins_with(const std::string& name, const std::string& prefix) {
  return upper(name).starts_with(prefix);
}

// The cells a window covers, to be put back when it closes.
class SavedArea {
 public:
  SavedArea(platform::Screen& screen, int top, int left, int bottom, int right)
      : screen_(screen), top_(top), left_(left), bottom_(bottom), right_(right) {
    for (int row = top_; row <= bottom_; ++row) {
      for (int col = left_; col <= right_; ++col) cells_.push_back(screen_.at(row, col));
    }
  }
  SavedArea(const SavedArea&) = delete;
  SavedArea& operator=(const SavedArea&) = delete;
  ~SavedArea() {
    // Walks rows and columns in the constructor's order, so that the k-th cell goes back to where
    // it was read.
    std::size_t k = 0;
    for (int row = top_; row <= bottom_; ++row) {
      for (int col = left_; col <= right_; ++col) screen_.put(row, col, cells_[k++]);
    }
  }

 private:
  platform::Screen& screen_;
  int top_;
  int left_;
  int bottom_;
  int right_;
  std::vector<platform::Cell> cells_;
};

// The names the window offers for what the field holds, and where the bar starts.
struct Offered {
  std::vector<std::string> names;
  int bar = 0;
};

Offered offered_names(const ListWindowRequest& request) {
  const std::string typed = upper(trimmed_right(request.typed));
  Offered offered;
  if (!typed.empty()) {
    std::copy_if(request.names.begin(), request.names.end(), std::back_inserter(offered.names),
                 [&](const std::string& name) { return begins_with(name, typed); });
    if (!offered.names.empty()) return offered;
  }
  offered.names = request.names;
  // With C in the field and the names ACCOUNTING, BILLING and TEACHING, the bar starts at index 2;
  // with Z no name sorts after it, so the bar starts on the last. This needs a non-empty list,
  // which choose_from_list checks before the call.
  if (!typed.empty()) {
    const auto after = std::find_if(offered.names.begin(), offered.names.end(),
                                    [&](const std::string& name) { return upper(name) > typed; });
    offered.bar = after == offered.names.end() ? static_cast<int>(offered.names.size()) - 1
                                               : static_cast<int>(after - offered.names.begin());
  }
  return offered;
}

}  // namespace

std::optional<std::string> choose_from_list(ScreenWriter& writer, platform::KeySource& keys,
                                            const ListWindowRequest& request) {
  if (request.names.empty()) return std::nullopt;
  const Offered offered = offered_names(request);
  const std::vector<std::string>& names = offered.names;
  const int count = static_cast<int>(names.size());
  const int shown = std::max(1, std::min(request.shown_rows, count));
  const int top = request.top_row;
  const int left = request.left_col;
  // There is one frame row above and below the names, and a frame column and a space on either
  // side. Sixteen names of width 20 at row 4, column 52 reach row 21 and column 75.
  const int bottom = top + shown + 1;
  const int right = left + request.width + 3;
  const SavedArea saved(writer.screen(), top, left, bottom, right);

  writer.set_frame();
  writer.draw_box(top, left, bottom, right + 1);
  if (!request.title.empty())
    writer.print_at(top, left + 2, request.title, Role::current, LineEnd::no);
  writer.set_normal();
  writer.hide_cursor();

  int bar = offered.bar;
  int first = 0;  // the name on the window's first row
  std::string search;
  const auto fitted = [&](int k) {
    return " " +
           padded(names[static_cast<std::size_t>(k)].substr(
                      0, static_cast<std::size_t>(request.width)),
                  static_cast<std::size_t>(request.width)) +
           " ";
  };
  std::optional<std::string> chosen;
  for (;;) {
    // The key handling below may push the bar past either end, so it is brought back here before
    // it serves as an index. The window then scrolls just far enough: with 4 rows shown from 0,
    // bar 4 makes `first` 1.
    bar = std::clamp(bar, 0, count - 1);
    if (bar < first) first = bar;
    if (bar >= first + shown) first = bar - shown + 1;
    for (int line = 0; line < shown; ++line) {
      const int k = first + line;
      const std::string text =
          k < count ? fitted(k) : std::string(static_cast<std::size_t>(request.width) + 2, ' ');
      writer.print_at(top + 1 + line, left + 1, text, k == bar ? Role::bar : Role::current,
                      LineEnd::no);
    }
    writer.set_normal();
    const platform::Key key = next_key(writer, keys);
    if (is_char(key, ascii::enter)) {
      chosen = names[static_cast<std::size_t>(bar)];
      break;
    }
    if (is_char(key, ascii::escape)) break;
    if (is_extended(key, scan::up)) {
      --bar;
    } else if (is_extended(key, scan::down)) {
      ++bar;
    } else if (is_extended(key, scan::page_up)) {
      bar -= shown;
    } else if (is_extended(key, scan::page_down)) {
      bar += shown;
    } else if (is_extended(key, scan::home)) {
      bar = 0;
    } else if (is_extended(key, scan::end)) {
      bar = count - 1;
    } else if (is_char(key, ascii::backspace) && !search.empty()) {
      search.pop_back();
    } else if (platform::types_a_character(key)) {
      // The search runs from the top of the list, and `search` grows only on a match: after BU, a
      // refused Z leaves BU for the next letter. Moving the bar with the arrows does not clear it.
      const std::string wanted = upper(search + key[0]);
      const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return begins_with(name, wanted);
      });
      if (found == names.end()) {
        writer.beep();
      } else {
        search = wanted;
        bar = static_cast<int>(found - names.begin());
      }
    }
  }
  writer.set_normal();
  return chosen;
}

}  // namespace vocato
