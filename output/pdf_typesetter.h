#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text set with Pango into rows of typeset lines, for the PDF résumé.
namespace vocato::output::pdf {

struct Rgb {
  double red = 0;
  double green = 0;
  double blue = 0;
};

struct TextStyle {
  double size = 10;  // points
  bool bold = false;
  Rgb color{0.1, 0.1, 0.1};
  double letter_spacing = 0;  // points
  PangoAlignment align = PANGO_ALIGN_LEFT;
};

// A typeset line on its row: its left edge and its colour. The line belongs
// to a layout the typesetter keeps.
struct LinePiece {
  PangoLayoutLine* line = nullptr;
  double x = 0;
  Rgb color;
};

struct RuleSpan {
  double x = 0;
  double width = 0;
};

// One row of a page: typeset lines on one baseline, maybe a rule under them.
struct Row {
  double space_before = 0;
  double height = 0;
  double baseline = 0;  // from the row's top
  std::vector<LinePiece> pieces;
  std::optional<RuleSpan> rule_below;
};

template <typename T>
struct GObjectUnref {
  void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref<T>>;

// Sets UTF-8 text in one font family for the Cairo context it was made for
// (its units are points). Every row it returns stays valid while it lives.
class Typesetter {
 public:
  Typesetter(cairo_t* cairo, std::string family);

  // `text` wrapped at `width` points, each line a row starting at `x`.
  std::vector<Row> rows(std::string_view text, const TextStyle& style, double x, double width);
  // How wide `text` is on one line.
  double natural_width(std::string_view text, const TextStyle& style);

 private:
  PangoLayout* layout_of(std::string_view text, const TextStyle& style, double width);

  GObjectPtr<PangoContext> context_;
  std::string family_;
  std::vector<GObjectPtr<PangoLayout>> layouts_;
};

// Two columns of rows as one: row by row, each pair on one baseline.
std::vector<Row> beside(std::vector<Row> left, const std::vector<Row>& right);

// `rows` with `space` before the first.
std::vector<Row> spaced(std::vector<Row> rows, double space);

}  // namespace vocato::output::pdf
