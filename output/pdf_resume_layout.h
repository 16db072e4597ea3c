#pragma once

#include <vector>

#include "common/resume_document.h"
#include "output/paper_size.h"
#include "output/pdf_typesetter.h"

// The PDF résumé typeset into rows: what goes where on the page, and in
// which type, before the rows are shared out among pages.
namespace vocato::output::pdf {

// A page's size and margins, in points.
struct PageGeometry {
  double width = 0;
  double height = 0;
  double side_margin = 54;
  double top_margin = 50;
  double bottom_margin = 64;  // the footer sits in it

  double text_width() const { return width - 2 * side_margin; }
  double body_height() const { return height - top_margin - bottom_margin; }
  double footer_top() const { return height - bottom_margin + 26; }
};

PageGeometry page_geometry(PaperSize paper);

// Rows that stay together, as pdf::KeptLines says.
struct Unit {
  std::vector<Row> rows;
  bool keep_with_next = false;
};

class ResumeLayout {
 public:
  // `typesetter` keeps the lines of the rows and must outlive the layout.
  ResumeLayout(Typesetter& typesetter, const PageGeometry& page, const resume::Document& document);

  const std::vector<Unit>& units() const { return units_; }
  // The footer of page `number` ("Page 2 of 3"), from the footer's top.
  std::vector<Row> footer(int number, int count);

 private:
  void header(const resume::Header& header);
  void section(const resume::Section& section);
  void heading(const std::string& text);
  void put(const resume::Paragraph& paragraph);
  void put(const resume::Subheading& subheading);
  void put(const resume::Bullet& bullet);
  void put(const resume::Entry& entry);
  void bullet(const std::string& text);
  void skills(const std::vector<resume::Skill>& skills);
  void add(std::vector<Row> rows, double space_before, bool keep_with_next = false);

  Typesetter& typesetter_;
  std::vector<Unit> units_;
  PageGeometry page_;
  double dates_width_ = 0;  // the hanging column of dates
  double text_left_ = 0;    // where an entry's text starts
};

}  // namespace vocato::output::pdf
