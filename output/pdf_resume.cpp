/*
 * Makes a PDF in memory from a résumé document. The font and the page size are settled first, then
 * the layout typesets the whole document into rows, and only then are the rows paginated and drawn
 * on a Cairo surface that writes into a string. The string is complete only once the surface is
 * finished, so the status is read and the bytes are returned after that.
 */
#include "output/pdf_resume.h"

#include <cairo-pdf.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "output/document_words.h"
#include "output/pdf_font.h"
#include "output/pdf_pages.h"
#include "output/pdf_resume_layout.h"
#include "output/pdf_typesetter.h"

namespace vocato::output {

namespace {

struct SurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDestroy {
  void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};

// Cairo calls this with each piece of the file as it is written; `bytes` is the std::string passed
// when the surface was created.
cairo_status_t append_bytes(void* bytes, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void draw_row(cairo_t* cairo, const pdf::Row& row, double top) {
  for (const pdf::LinePiece& piece : row.pieces) {
    cairo_set_source_rgb(cairo, piece.color.red, piece.color.green, piece.color.blue);
    // Pango draws a line from its baseline, not from its top, hence the row's baseline is added.
    cairo_move_to(cairo, piece.x, top + row.baseline);
    pango_cairo_show_layout_line(cairo, piece.line);
  }
  if (row.rule_below) {
    constexpr double thickness = 0.6;
    cairo_set_source_rgb(cairo, 0.45, 0.45, 0.45);
    // The rule's lower edge is the row's lower edge, so it lies inside the height that pagination
    // counted.
    cairo_rectangle(cairo, row.rule_below->x, top + row.height - thickness, row.rule_below->width,
                    thickness);
    cairo_fill(cairo);
  }
}

// Draws the rows where the pages put them, each page with its footer.
void draw_pages(cairo_t* cairo, pdf::ResumeLayout& layout, const pdf::PageGeometry& page) {
  std::vector<pdf::KeptLines> boxes;
  for (const pdf::Unit& unit : layout.units()) {
    pdf::KeptLines& kept = boxes.emplace_back();
    kept.keep_with_next = unit.keep_with_next;
    for (const pdf::Row& row : unit.rows) kept.lines.push_back({row.space_before, row.height});
  }
  // The result has the shape of the input: places[u][l] belongs to row l of unit u, which the
  // drawing loop relies on.
  const auto places = pdf::paginate(boxes, page.body_height());
  // Pages never go backwards, so the last line is on the last page; pages count from 0, so page 2
  // there means 3 pages. The total must be known before drawing, as each footer names it.
  const int page_count =
      places.empty() || places.back().empty() ? 1 : places.back().back().page + 1;
  int page_number = 0;
  const auto finish_page = [&] {
    for (const pdf::Row& row : layout.footer(page_number + 1, page_count)) {
      draw_row(cairo, row, page.footer_top());
    }
    cairo_show_page(cairo);
    ++page_number;
  };
  for (std::size_t u = 0; u < places.size(); ++u) {
    for (std::size_t l = 0; l < places[u].size(); ++l) {
      while (places[u][l].page > page_number) finish_page();
      draw_row(cairo, layout.units()[u].rows[l], page.top_margin + places[u][l].top);
    }
  }
  // The loop closes a page only when a later one begins, so the last is closed here; a document
  // without units still gets one page.
  finish_page();
}

}  // namespace

std::string pdf_resume(const resume::Document& document, const PdfOptions& options) {
  const std::string family = pdf::installed_font_family(options.font_family);
  const pdf::PageGeometry page = pdf::page_geometry(options.paper);
  std::string bytes;
  // The surface keeps a pointer to `bytes`, which is declared first so that it is destroyed after
  // the surface, even when an exception is thrown.
  const std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      cairo_pdf_surface_create_for_stream(append_bytes, &bytes, page.width, page.height));
  const std::string name = utf8_of(document.header.name);
  const std::string title = name.empty() ? "Résumé" : name + " – Résumé";
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, name.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Vocato!");
  // No creation date (an empty one is left out), so that the same résumé
  // gives the same bytes.
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
  {
    // The scope ends the layout, the typesetter and the context, in that order, before the surface
    // is finished.
    const std::unique_ptr<cairo_t, CairoDestroy> cairo(cairo_create(surface.get()));
    pdf::Typesetter typesetter(cairo.get(), family);
    pdf::ResumeLayout layout(typesetter, page, document);
    draw_pages(cairo.get(), layout, page);
  }
  cairo_surface_finish(surface.get());
  // Cairo does not throw; it keeps an error in the surface's status.
  if (const cairo_status_t status = cairo_surface_status(surface.get());
      status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("the PDF résumé could not be made: ") +
                             cairo_status_to_string(status));
  }
  return bytes;
}

}  // namespace vocato::output
