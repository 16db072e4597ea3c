/*
 * Holds the table that ties each export kind to its file extension and its renderer, and picks the
 * rows an export needs. The small functions adapt renderers with different parameters to the one
 * signature the table stores.
 */
#include "output/export_kinds.h"

#include <array>

#include "output/export_file.h"
#include "output/html_resume.h"
#include "output/markdown_resume.h"
#include "output/pdf_module.h"
#include "output/plain_text_resume.h"

namespace vocato::output {

namespace {

using platform::ExportKind;

// The one renderer that reads the laid-out lines and not the document, which is why it works
// without a composed document.
std::string res_file(const ExportSource& source) {
  return crlf_text(export_lines(source.lines));
}

std::string pdf_file(const ExportSource& source) {
  return pdf_resume_by_module(source.document, source.settings);
}

std::string html_file(const ExportSource& source) {
  return html_resume(source.document, source.settings.paper);
}

std::string markdown_file(const ExportSource& source) {
  return markdown_resume(source.document);
}

std::string text_file(const ExportSource& source) {
  return plain_text_resume(source.document);
}

// The order here is the order of the chosen rows. The table has static storage, so the pointers
// kinds_to_export returns stay valid.
constexpr std::array rows{
    ExportKindRow{ExportKind::res, "RES", res_file},
    ExportKindRow{ExportKind::pdf, "PDF", pdf_file},
    ExportKindRow{ExportKind::htm, "HTM", html_file},
    ExportKindRow{ExportKind::md, "MD", markdown_file},
    ExportKindRow{ExportKind::txt, "TXT", text_file},
};

}  // namespace

std::span<const ExportKindRow> export_kind_rows() {
  return rows;
}

std::vector<const ExportKindRow*> kinds_to_export(const platform::ExportSettings& settings,
                                                  bool have_document) {
  std::vector<const ExportKindRow*> chosen;
  for (const ExportKindRow& row : rows) {
    const bool wanted = row.kind == ExportKind::res || settings.kinds.contains(row.kind);
    // With only PDF in the settings this gives RES and PDF when there is a document, and RES alone
    // when there is none.
    if (wanted && (have_document || row.kind == ExportKind::res)) chosen.push_back(&row);
  }
  return chosen;
}

}  // namespace vocato::output
