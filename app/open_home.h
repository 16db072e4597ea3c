#pragma once

#include <filesystem>
#include <memory>

#include "platform/installation/home_lock.h"
#include "platform/installation/settings.h"

namespace vocato::app {

// A home directory in use by this run: locked against any other run, seeded
// with what is missing, its settings read.
struct OpenHome {
  std::unique_ptr<platform::HomeLock> lock;
  platform::Settings settings;
};

// Creates the home when it is missing, locks it, seeds it and reads
// vocato.conf. Throws HomeInUse when another run holds it, and
// std::exception with a message for a home that cannot be used.
OpenHome open_home(const std::filesystem::path& home);

}  // namespace vocato::app
