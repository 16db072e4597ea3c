/*
 * Turns UTF-8 text into rows that can be stacked down a page, with sizes in points. layout_of
 * makes one Pango layout for a text and style; rows walks its lines and records their heights,
 * baselines and left edges. The rows point at lines inside those layouts, which layouts_ owns, so
 * they must not be used after the typesetter is gone. beside and spaced then combine finished rows
 * without touching Pango.
 */
#include "output/pdf_typesetter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace vocato::output::pdf {

namespace {

constexpr double line_leading = 0.18;  // of the font size, below each line

double points(int pango_units) {
  return static_cast<double>(pango_units) / PANGO_SCALE;
}
// Rounds to the nearest unit: at 1024 units a point, 1.5 points are 1536.
int pango_units(double points) {
  return static_cast<int>(std::lround(points * PANGO_SCALE));
}

struct FontDescriptionFree {
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};
struct AttrListUnref {
  void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};

}  // namespace

Typesetter::Typesetter(cairo_t* cairo, std::string family)
    : context_(pango_cairo_create_context(cairo)), family_(std::move(family)) {
  // Points as the context's units, and metrics that do not depend on a
  // screen's pixels, so the layout is the same wherever it is made.
  pango_cairo_context_set_resolution(context_.get(), 72);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context_.get(), options);
  cairo_font_options_destroy(options);
}

PangoLayout* Typesetter::layout_of(std::string_view text, const TextStyle& style, double width) {
  // The vector owns the layout through a pointer, so its growth leaves the returned address valid.
  PangoLayout* layout = layouts_.emplace_back(pango_layout_new(context_.get())).get();
  const std::unique_ptr<PangoFontDescription, FontDescriptionFree> font(
      pango_font_description_new());
  pango_font_description_set_family(font.get(), family_.c_str());
  pango_font_description_set_weight(font.get(),
                                    style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());

  // Ligatures and inserted hyphens would give text extraction glyphs and
  // words the résumé does not have.
  const std::unique_ptr<PangoAttrList, AttrListUnref> attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0, clig=0"));
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
  if (style.letter_spacing > 0) {
    pango_attr_list_insert(attributes.get(),
                           pango_attr_letter_spacing_new(pango_units(style.letter_spacing)));
  }
  pango_layout_set_attributes(layout, attributes.get());

  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  // A width of 0 means no wrapping; otherwise a word too long for the line is broken between
  // characters.
  if (width > 0) {
    pango_layout_set_width(layout, pango_units(width));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, style.align);
  }
  return layout;
}

std::vector<Row> Typesetter::rows(std::string_view text, const TextStyle& style, double x,
                                  double width) {
  PangoLayout* layout = layout_of(text, style, width);
  std::vector<Row> rows;
  PangoLayoutIter* line = pango_layout_get_iter(layout);
  // Even an empty text has one line in Pango, so at least one row comes back.
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(line, nullptr, &logical);
    Row& row = rows.emplace_back();
    // At size 10 the leading adds 1.8 points, so a logical height of 12 makes a row of 13.8.
    row.height = points(logical.height) + line_leading * style.size;
    // Pango counts the baseline from the layout's top; taking off the line's own top makes it
    // relative to the row.
    row.baseline = points(pango_layout_iter_get_baseline(line) - logical.y);
    row.pieces.push_back(
        {pango_layout_iter_get_line_readonly(line), x + points(logical.x), style.color});
  } while (pango_layout_iter_next_line(line));
  pango_layout_iter_free(line);
  return rows;
}

double Typesetter::natural_width(std::string_view text, const TextStyle& style) {
  PangoRectangle logical;
  pango_layout_get_extents(layout_of(text, style, 0), nullptr, &logical);
  // No row refers to this layout, so the one just added can go.
  layouts_.pop_back();
  return points(logical.width);
}

std::vector<Row> beside(std::vector<Row> left, const std::vector<Row>& right) {
  left.resize(std::max(left.size(), right.size()));
  for (std::size_t i = 0; i < right.size(); ++i) {
    Row& row = left[i];
    const Row& other = right[i];
    // Padding from the resize, or a left row without text, takes the right row whole but keeps the
    // larger space.
    if (row.pieces.empty()) {
      const double space = row.space_before;
      row = other;
      row.space_before = std::max(space, other.space_before);
      continue;
    }
    // The parts above and below the baseline are maximised apart: height 13 with baseline 9 beside
    // height 14 with baseline 11 gives 11 + 4 = 15.
    const double baseline = std::max(row.baseline, other.baseline);
    const double descent = std::max(row.height - row.baseline, other.height - other.baseline);
    row.space_before = std::max(row.space_before, other.space_before);
    row.baseline = baseline;
    row.height = baseline + descent;
    row.pieces.insert(row.pieces.end(), other.pieces.begin(), other.pieces.end());
  }
  return left;
}

std::vector<Row> spaced(std::vector<Row> rows, double space) {
  // Replaces the space the first row had; it is not added to it.
  if (!rows.empty()) rows.front().space_before = space;
  return rows;
}

}  // namespace vocato::output::pdf
