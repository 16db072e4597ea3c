#pragma once

#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/export_settings.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace vocato::platform {

// Everything a program may use of the machine, passed in one object.
struct Platform {
  Screen& screen;
  KeySource& keys;
  Drives& drives;
  Printer& printer;
  Clock& clock;
  const ExportSettings& export_settings;  // what the résumé's export writes
};

}  // namespace vocato::platform
