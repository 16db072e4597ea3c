#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/resume_document.h"

namespace vocato::app {

// The kinds of file a résumé is written as.
enum class ResumeKind { res, txt, md, htm };

// The kind named by `--to` ("res", "txt", "md", "htm"), nullopt otherwise.
std::optional<ResumeKind> resume_kind_named(std::string_view name);
// The kind a file name's extension names (".res", ".txt", ".md", ".htm" or
// ".html", in any case), nullopt for any other.
std::optional<ResumeKind> resume_kind_of_file(std::string_view file_name);
// "RES", "TXT", "MD", "HTM": the extension of a caseload's files.
std::string_view extension_of(ResumeKind kind);

// The document's bytes as a file of `kind`: NAME.RES as the export writes
// it, or the text, Markdown or HTML rendering.
std::string rendered_resume(const resume::Document& document, ResumeKind kind);

}  // namespace vocato::app
