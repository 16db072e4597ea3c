#pragma once

#include "platform/screen.h"

namespace vocato::platform {

// A colour screen with no device behind it: the grid is all there is.
class VirtualScreen : public Screen {
 public:
  bool has_colour() const override { return true; }
  void flush() override {}

 protected:
  void ring_bell() override {}
};

}  // namespace vocato::platform
