#include "platform/headless/key_script_file.h"

#include <sys/stat.h>

#include <functional>

namespace vocato::platform {

namespace {

// The reader's bytes from `file`; a read error ends the script as its end
// does.
ScriptBytes bytes_of(std::FILE* file) {
  return [file](std::span<char> into) { return std::fread(into.data(), 1, into.size(), file); };
}

// Also copies each byte read to `copy`; a copy that fails is reported by
// the flush after the pass.
ScriptBytes bytes_copied(std::FILE* file, std::FILE* copy) {
  return [file, copy](std::span<char> into) {
    const std::size_t got = std::fread(into.data(), 1, into.size(), file);
    std::fwrite(into.data(), 1, got, copy);
    return got;
  };
}

void read_through(KeyScriptReader&& reader) {
  while (reader.next()) {
  }
}

}  // namespace

KeyScriptFile::KeyScriptFile(File file)
    : file_(std::move(file)), keys_(std::make_unique<KeyScriptReader>(bytes_of(file_.get()))) {}

std::optional<KeyScriptFile> KeyScriptFile::open(const std::filesystem::path& path) {
  File script(std::fopen(path.c_str(), "rb"));
  if (!script) return std::nullopt;
  struct stat status {};
  if (::fstat(fileno(script.get()), &status) == 0 && S_ISREG(status.st_mode)) {
    read_through(KeyScriptReader(bytes_of(script.get())));
    if (std::fseek(script.get(), 0, SEEK_SET) != 0) return std::nullopt;
    return KeyScriptFile(std::move(script));
  }
  File copy(std::tmpfile());
  if (!copy) return std::nullopt;
  read_through(KeyScriptReader(bytes_copied(script.get(), copy.get())));
  if (std::fflush(copy.get()) != 0 || std::ferror(copy.get()) != 0) return std::nullopt;
  std::rewind(copy.get());
  return KeyScriptFile(std::move(copy));
}

}  // namespace vocato::platform
