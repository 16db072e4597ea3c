#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vocato::platform {

// The kinds of file the résumé's export can write. NAME.RES is always one.
enum class ExportKind { res, pdf, htm, md, txt };

// The kinds by the names vocato.conf gives them ("export = res pdf").
struct ExportKindName {
  std::string_view name;
  ExportKind kind;
};
inline constexpr std::array<ExportKindName, 5> export_kind_names{{
    {"res", ExportKind::res},
    {"pdf", ExportKind::pdf},
    {"htm", ExportKind::htm},
    {"md", ExportKind::md},
    {"txt", ExportKind::txt},
}};

// The kind vocato.conf calls `name`, or nullopt for a name it does not know.
constexpr std::optional<ExportKind> export_kind_named(std::string_view name) {
  for (const ExportKindName& entry : export_kind_names) {
    if (entry.name == name) return entry.kind;
  }
  return std::nullopt;
}

// The paper a typeset or printable résumé is laid out for.
enum class PaperSize { letter, a4 };

// What the résumé's export writes, from vocato.conf.
struct ExportSettings {
  std::set<ExportKind> kinds{ExportKind::res, ExportKind::pdf};  // always holds res
  PaperSize paper = PaperSize::letter;
  std::string pdf_font;  // a fontconfig family; empty: the renderer's own choice
};

}  // namespace vocato::platform
