#include "output/pdf_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "output/pdf_module_interface.h"
#include "platform/installation/home_directory.h"

namespace vocato::output {

namespace {

namespace fs = std::filesystem;

// The module's entry, or why there is none.
struct LoadedModule {
  pdf_module::Entry entry = nullptr;
  std::string error;
};

std::string last_load_error() {
  const char* error = dlerror();
  return error != nullptr ? error : "unknown error";
}

template <typename Function>
Function function_named(void* handle, const char* name) {
  // POSIX gives a function's address as a data pointer.
  return reinterpret_cast<Function>(dlsym(handle, name));
}

// Opens the module; the handle stays open until the program ends, since the
// typesetting libraries it brings keep state of their own.
LoadedModule load_module() {
  const fs::path path =
      platform::installed_directory(fs::path("lib") / "vocato") / pdf_module::file_name;
  const std::string cannot = "the PDF typesetter cannot be loaded (";
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {nullptr, cannot + last_load_error() + ")"};
  const auto version =
      function_named<pdf_module::VersionEntry>(handle, pdf_module::version_entry_name);
  const auto entry = function_named<pdf_module::Entry>(handle, pdf_module::entry_name);
  std::string refusal;
  if (version == nullptr || entry == nullptr) {
    refusal = path.string() + " is no PDF module of vocato";
  } else if (const std::string_view built = version(); built != VOCATO_VERSION) {
    refusal = path.string() + " is of version " + std::string(built) + ", not " VOCATO_VERSION;
  }
  if (refusal.empty()) return {entry, {}};
  dlclose(handle);
  return {nullptr, cannot + refusal + ")"};
}

}  // namespace

std::string pdf_resume_by_module(const resume::Document& document,
                                 const platform::ExportSettings& settings) {
  // Loaded once, by whichever thread asks first.
  static const LoadedModule module = load_module();
  if (module.entry == nullptr) throw std::runtime_error(module.error);
  pdf_module::Outcome outcome;
  module.entry(document, settings, outcome);
  if (!outcome.error.empty()) throw std::runtime_error(outcome.error);
  return std::move(outcome.bytes);
}

}  // namespace vocato::output

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps the fonts Pango has matched for the whole process and
// never frees them: a fixed amount, however many résumés are rendered.
// LeakSanitizer takes its default suppressions from this hook in the
// executable, never in a loaded module, so it sits beside the loader that
// every program making a PDF links.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
// Without the table of suppressions used at the end of every run.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
