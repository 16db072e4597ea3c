#pragma once

#include <string>

#include "common/resume_document.h"
#include "platform/export_settings.h"

// What the program and the PDF module agree on. The module holds the PDF
// typesetting and the libraries it needs (Pango, Cairo, fontconfig); it is
// loaded only when a PDF is made, so a run that makes none never loads them.
// Both are built together from the same sources, so C++ values cross; no
// exception does.
namespace vocato::output::pdf_module {

// The PDF's bytes, or why there are none.
struct Outcome {
  std::string bytes;
  std::string error;  // empty when the PDF was made
};

// The module's entry: typesets `document` on the paper and in the font
// `settings` name, into `outcome`.
using Entry = void (*)(const resume::Document& document, const platform::ExportSettings& settings,
                       Outcome& outcome);
inline constexpr const char* entry_name = "vocato_pdf_resume";

// The version of the build the module comes from; a module of another build
// may lay the values out otherwise and is refused.
using VersionEntry = const char* (*)();
inline constexpr const char* version_entry_name = "vocato_pdf_module_version";

// The module's file in the installed directory lib/vocato.
inline constexpr const char* file_name = "vocato-pdf.so";

}  // namespace vocato::output::pdf_module
