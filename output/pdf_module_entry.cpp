// The PDF module's exported functions; everything else in it is hidden.
#include <exception>
#include <type_traits>

#include "output/pdf_module_interface.h"
#include "output/pdf_resume.h"

using vocato::output::pdf_module::Outcome;

// The loader finds these two functions with dlsym by the strings entry_name and
// version_entry_name, so a rename here must be made there too; extern "C" keeps the names
// unmangled.
extern "C" [[gnu::visibility("default")]] void vocato_pdf_resume(
    const vocato::resume::Document& document, const vocato::platform::ExportSettings& settings,
    Outcome& outcome) noexcept {
  try {
    outcome.bytes = vocato::output::pdf_resume(document, {settings.paper, settings.pdf_font});
  } catch (const std::exception& error) {
    // The loader throws a std::runtime_error again from this text on its own side.
    outcome.error = error.what();
  }
}

extern "C" [[gnu::visibility("default")]] const char* vocato_pdf_module_version() noexcept {
  return VOCATO_VERSION;
}

// The loader casts a bare dlsym address to these types, which nothing checks at run time, so a
// changed signature has to stop the build here.
static_assert(
    std::is_convertible_v<decltype(&vocato_pdf_resume), vocato::output::pdf_module::Entry>);
static_assert(std::is_convertible_v<decltype(&vocato_pdf_module_version),
                                    vocato::output::pdf_module::VersionEntry>);
