#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/headless/key_script.h"

namespace vocato::platform {

// A key script file read twice: open() reads it through once and throws
// KeyScriptError at its first fault, so that a bad script is refused before
// anything runs; keys() then reads it again from its start as the keys are
// played. Neither pass holds more than a buffer of it. A script that cannot
// be read again (a pipe, a terminal) is copied to an unnamed temporary file
// as it is checked, and played from there.
class KeyScriptFile {
 public:
  // nullopt when the file cannot be opened (or a temporary copy made).
  static std::optional<KeyScriptFile> open(const std::filesystem::path& path);

  KeyScriptReader& keys() { return *keys_; }

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  using File = std::unique_ptr<std::FILE, CloseFile>;

  explicit KeyScriptFile(File file);

  File file_;
  std::unique_ptr<KeyScriptReader> keys_;
};

}  // namespace vocato::platform
