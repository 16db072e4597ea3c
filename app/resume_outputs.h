#pragma once

#include <string>

#include "common/resume_document.h"
#include "output/export_kinds.h"
#include "platform/export_settings.h"

namespace vocato::app {

// The row of the export's table for `kind`.
const output::ExportKindRow& export_row(platform::ExportKind kind);

// The document's bytes as the export writes a file of `kind`, with the
// home's paper and PDF font: NAME.RES from the document's résumé text lines.
std::string rendered_resume(const resume::Document& document, platform::ExportKind kind,
                            const platform::ExportSettings& settings);

}  // namespace vocato::app
