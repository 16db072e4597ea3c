#pragma once

#include <string>

#include "common/resume_document.h"
#include "platform/export_settings.h"

namespace vocato::output {

// The PDF résumé (see pdf_resume.h) made by the PDF module, which is loaded
// on the first call from lib/vocato beside or above the executable and kept
// for the rest of the run. Throws std::runtime_error saying why when the
// module is missing, cannot be loaded or is of another build, and when it
// cannot make the résumé.
std::string pdf_resume_by_module(const resume::Document& document,
                                 const platform::ExportSettings& settings);

}  // namespace vocato::output
