#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace vocato::platform {

// Thrown when a program waits for a key and the script has none left.
class KeysExhausted : public std::runtime_error {
 public:
  KeysExhausted() : std::runtime_error("the key script ran out") {}
};

// Thrown when a snapshot could not be written whole (a full disk, a
// file-size limit): the run ends, since its record of the screens is lost.
class SnapshotWriteFailed : public std::runtime_error {
 public:
  explicit SnapshotWriteFailed(const std::string& cause)
      : std::runtime_error("cannot write the screens file: " + cause) {}
};

// Writes one snapshot of the screen: a heading line with the snapshot and key
// numbers, the cursor and the beeps, the 25 rows in UTF-8 and, when asked,
// 25 lines of hexadecimal colour numbers (foreground, background per cell).
void write_snapshot(std::ostream& out, const Screen& screen, int snapshot, int key_number,
                    bool with_attributes);

// Keys from a script: those given, then those read from `script` (when
// given, which must outlive the source) as they are played. Before each key
// is read, a snapshot of the screen is written to `snapshots` (when given);
// a write that fails throws SnapshotWriteFailed. When the keys run out, the
// last snapshot is written and KeysExhausted is thrown. A character the PC
// character set does not hold (unheld_character) is refused with a beep.
class ScriptedKeySource : public KeySource {
 public:
  ScriptedKeySource(std::vector<Key> keys, Screen& screen, std::ostream* snapshots,
                    bool with_attributes)
      : keys_(std::move(keys)),
        screen_(screen),
        snapshots_(snapshots),
        with_attributes_(with_attributes) {}
  ScriptedKeySource(KeyScriptReader& script, Screen& screen, std::ostream* snapshots,
                    bool with_attributes)
      : ScriptedKeySource({}, screen, snapshots, with_attributes) {
    script_ = &script;
  }

  // Adds keys after the given ones not read yet.
  void append(const std::vector<Key>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
  Key next_key() override;
  bool key_ready(std::chrono::milliseconds /*timeout*/) override { return false; }
  std::size_t keys_read() const { return keys_read_; }

 private:
  std::optional<Key> take_key();

  std::vector<Key> keys_;
  KeyScriptReader* script_ = nullptr;
  Screen& screen_;
  std::ostream* snapshots_;
  bool with_attributes_;
  std::size_t next_ = 0;
  std::size_t keys_read_ = 0;
  int snapshot_count_ = 0;
};

}  // namespace vocato::platform
