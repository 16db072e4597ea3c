#pragma once

#include <string>
#include <string_view>

#include "common/colour_scheme.h"
#include "common/lightbar_menu.h"
#include "common/screen_writer.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace vocato {

// What a program draws and reads with: the screen writer, the key source
// and the program's one light-bar menu, whose state lasts the whole run.
// The widgets live in their own files and take a writer and a key source;
// the toolkit hands them its own.
class Toolkit : public ScreenWriter {
 public:
  Toolkit(platform::Screen& screen, platform::KeySource& keys, const ColourScheme& scheme)
      : ScreenWriter(screen, scheme), keys_(keys), menu_(*this, keys) {}
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  platform::KeySource& keys() { return keys_; }

  // Shows the screen and waits for the next key.
  platform::Key next_key();
  // True when a key arrives within `milliseconds` (the key is left unread).
  bool key_ready(int milliseconds);
  // The key is returned for the few callers that look at it.
  platform::Key wait_any_key(int row);
  platform::Key wait_key_or_exit(int row);

  std::string input_field(int row, int col, int length, std::string_view allowed,
                          bool keep_case = false);
  std::string input_field_with_default(int row, int col, int length, std::string_view current,
                                       std::string_view allowed);
  std::string edit_fixed_field(int row, int col, int width, std::string text);
  MenuResult lightbar_menu(const MenuRequest& request) { return menu_.run(request); }

 private:
  platform::KeySource& keys_;
  LightbarMenu menu_;
};

}  // namespace vocato
