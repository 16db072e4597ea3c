#include "output/pdf_pages.h"

#include <cstddef>

namespace vocato::output::pdf {

namespace {

double height_of(const KeptLines& unit) {
  double height = 0;
  for (std::size_t i = 0; i < unit.lines.size(); ++i) {
    height += (i > 0 ? unit.lines[i].space_before : 0) + unit.lines[i].height;
  }
  return height;
}

double space_before(const KeptLines& unit) {
  return unit.lines.empty() ? 0 : unit.lines.front().space_before;
}

// What must fit below the first line's space for the unit to start where it
// is: the whole unit when it fits on a page, else its first line.
double needed_height(const KeptLines& unit, double body_height) {
  const double whole = height_of(unit);
  if (whole <= body_height || unit.lines.empty()) return whole;
  return unit.lines.front().height;
}

class Pages {
 public:
  explicit Pages(double body_height) : body_height_(body_height) {}

  bool at_top() const { return top_ == 0; }
  bool fits(double space, double height) const {
    return at_top() || top_ + space + height <= body_height_;
  }
  void next_page() {
    ++page_;
    top_ = 0;
  }
  LinePlace place(const LineBox& line) {
    if (!fits(line.space_before, line.height)) next_page();
    if (!at_top()) top_ += line.space_before;
    const LinePlace at{page_, top_};
    top_ += line.height;
    return at;
  }

 private:
  double body_height_;
  int page_ = 0;
  double top_ = 0;
};

}  // namespace

std::vector<std::vector<LinePlace>> paginate(const std::vector<KeptLines>& units,
                                             double body_height) {
  Pages pages(body_height);
  std::vector<std::vector<LinePlace>> places;
  for (std::size_t i = 0; i < units.size(); ++i) {
    // A heading and what it is kept with move to the next page together.
    double needed = needed_height(units[i], body_height);
    for (std::size_t j = i; units[j].keep_with_next && j + 1 < units.size(); ++j) {
      needed += space_before(units[j + 1]) + needed_height(units[j + 1], body_height);
    }
    if (!pages.fits(space_before(units[i]), needed)) pages.next_page();
    std::vector<LinePlace>& unit_places = places.emplace_back();
    for (const LineBox& line : units[i].lines) unit_places.push_back(pages.place(line));
  }
  return places;
}

}  // namespace vocato::output::pdf
