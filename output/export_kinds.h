#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/resume_document.h"
#include "output/resume_lines.h"
#include "platform/export_settings.h"

namespace vocato::output {

// What the export renders a file from: RESTEXT.DAT's lines (NAME.RES) and
// the document CVBUILD composed (every other kind).
struct ExportSource {
  const ResumeLines& lines;
  const resume::Document& document;
  const platform::ExportSettings& settings;
};

// One kind of exported file: its extension ("RES") and how its bytes are
// made.
struct ExportKindRow {
  platform::ExportKind kind;
  std::string_view extension;
  std::string (*render)(const ExportSource& source);
};

// Every kind the export can write, NAME.RES first.
std::span<const ExportKindRow> export_kind_rows();

// The rows of the kinds `settings` names, in the table's order. Without a
// composed document only NAME.RES can be written.
std::vector<const ExportKindRow*> kinds_to_export(const platform::ExportSettings& settings,
                                                  bool have_document);

}  // namespace vocato::output
