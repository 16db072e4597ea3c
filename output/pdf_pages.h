#pragma once

#include <vector>

// Where the lines of a résumé go on its pages, from their heights alone.
namespace vocato::output::pdf {

struct LineBox {
  double space_before = 0;  // left out at the top of a page
  double height = 0;
};

// Lines that belong together: kept on one page when they fit on one (an
// entry, a paragraph), and, when `keep_with_next`, on the page where the
// next unit starts (a heading).
struct KeptLines {
  std::vector<LineBox> lines;
  bool keep_with_next = false;
};

struct LinePlace {
  int page = 0;    // from 0
  double top = 0;  // from the top of the page's body
};

// The place of each line of each unit on pages whose body is `body_height`
// high. A unit that does not fit in what is left of a page starts the next
// one; only a unit taller than a whole page is broken, between its lines.
std::vector<std::vector<LinePlace>> paginate(const std::vector<KeptLines>& units,
                                             double body_height);

}  // namespace vocato::output::pdf
