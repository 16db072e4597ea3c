#include "app/resume_outputs.h"

#include <array>

#include "compose/resume_text_rendering.h"
#include "compose/resume_writer.h"
#include "output/export_file.h"
#include "output/html_resume.h"
#include "output/markdown_resume.h"
#include "output/plain_text_resume.h"
#include "records/letter_case.h"

namespace vocato::app {

namespace {

struct KindName {
  ResumeKind kind;
  std::string_view name;
  std::string_view extension;
};

constexpr std::array<KindName, 4> kinds{{{ResumeKind::res, "res", "RES"},
                                         {ResumeKind::txt, "txt", "TXT"},
                                         {ResumeKind::md, "md", "MD"},
                                         {ResumeKind::htm, "htm", "HTM"}}};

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

std::string res_file(const resume::Document& document) {
  LinesInMemory memory;
  compose::ResumeWriter writer(memory);
  compose::render_resume_text(document, writer);
  std::string bytes;
  for (const std::string& line : output::export_lines(memory.lines)) bytes += line + "\r\n";
  return bytes;
}

}  // namespace

std::optional<ResumeKind> resume_kind_named(std::string_view name) {
  for (const KindName& k : kinds)
    if (k.name == name) return k.kind;
  return std::nullopt;
}

std::optional<ResumeKind> resume_kind_of_file(std::string_view file_name) {
  const auto dot = file_name.find_last_of('.');
  if (dot == std::string_view::npos || file_name.find('/', dot) != std::string_view::npos)
    return std::nullopt;
  std::string extension(file_name.substr(dot + 1));
  to_upper(extension);
  if (extension == "HTML") return ResumeKind::htm;
  for (const KindName& k : kinds)
    if (k.extension == extension) return k.kind;
  return std::nullopt;
}

std::string_view extension_of(ResumeKind kind) {
  for (const KindName& k : kinds)
    if (k.kind == kind) return k.extension;
  return "RES";
}

std::string rendered_resume(const resume::Document& document, ResumeKind kind) {
  switch (kind) {
    case ResumeKind::res:
      return res_file(document);
    case ResumeKind::txt:
      return output::plain_text_resume(document);
    case ResumeKind::md:
      return output::markdown_resume(document);
    case ResumeKind::htm:
      return output::html_resume(document, output::PaperSize::letter);
  }
  return res_file(document);
}

}  // namespace vocato::app
