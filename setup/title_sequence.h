#pragma once

namespace vocato {
class Toolkit;
}

namespace vocato::setup {

// The opening title of a run: the letters of the name slide in from the
// right, an underline is drawn, and a key is awaited. Any key during the
// animation ends it at once with the finished title. `monochrome` writes the
// letters in emphasis instead of their own colours.
void show_title_sequence(Toolkit& toolkit, bool monochrome);

}  // namespace vocato::setup
