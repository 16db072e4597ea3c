#pragma once

#include <string>
#include <string_view>

namespace vocato::output::pdf {

// The family the PDF résumé is set in, as fontconfig knows it.
inline constexpr std::string_view default_font_family = "DejaVu Serif";  // fonts-dejavu-core

// `wanted` when fontconfig has a font of that family; else (or when `wanted`
// is empty) the default family; when that is not installed either, the
// family fontconfig gives for "serif". So a misspelt or missing `pdf.font`
// still gives a résumé, in the default font. Throws std::runtime_error when
// fontconfig finds no font at all.
std::string installed_font_family(std::string_view wanted);

}  // namespace vocato::output::pdf
