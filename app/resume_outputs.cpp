/*
 * Turns a composed document into the bytes of one export kind, using that kind's row in the export
 * table. Only for res are the text lines gathered first; other kinds are handed an empty list
 * beside the document.
 */
#include "app/resume_outputs.h"

#include <algorithm>

#include "compose/resume_text_rendering.h"
#include "compose/resume_writer.h"

namespace vocato::app {

namespace {

// The résumé text file's lines, kept in memory instead of RESTEXT.DAT.
class LinesInMemory : public compose::ResumeLineSink {
 public:
  void put(long number, const records::ResumeLine& line) override {
    const auto at = static_cast<std::size_t>(number - 1);
    if (lines.size() <= at) lines.resize(at + 1);
    lines[at] = line;
  }
  output::ResumeLines lines;
};

}  // namespace

const output::ExportKindRow& export_row(platform::ExportKind kind) {
  const auto rows = output::export_kind_rows();
  // Every kind passed in must have a row.
  return *std::find_if(rows.begin(), rows.end(),
                       [kind](const output::ExportKindRow& row) { return row.kind == kind; });
}

std::string rendered_resume(const resume::Document& document, platform::ExportKind kind,
                            const platform::ExportSettings& settings) {
  LinesInMemory memory;
  if (kind == platform::ExportKind::res) {
    compose::ResumeWriter writer(memory);
    compose::render_resume_text(document, writer);
  }
  return export_row(kind).render({memory.lines, document, settings});
}

}  // namespace vocato::app
