#include "output/pdf_font.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace vocato::output::pdf {

namespace {

struct PatternDestroy {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDestroy>;

const FcChar8* fc_text(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Whether fontconfig lists a font of `family` (names compare as fontconfig
// compares them, ignoring case and blanks).
bool installed(const std::string& family) {
  const Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, fc_text(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern.get(), objects);
  FcObjectSetDestroy(objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  return found;
}

// The family of the font fontconfig would use for "serif", or empty when
// there is no font at all.
std::string closest_serif_family() {
  const Pattern pattern(FcNameParse(fc_text("serif")));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return {};
  }
  return reinterpret_cast<const char*>(family);
}

}  // namespace

std::string installed_font_family(std::string_view wanted) {
  if (FcInit() == FcFalse) throw std::runtime_error("fontconfig could not be started");
  if (std::string family(wanted); !family.empty() && installed(family)) return family;
  if (std::string family(default_font_family); installed(family)) return family;
  std::string family = closest_serif_family();
  if (family.empty()) throw std::runtime_error("no font is installed to set the PDF résumé in");
  return family;
}

}  // namespace vocato::output::pdf
