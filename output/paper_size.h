#pragma once

#include "platform/export_settings.h"

namespace vocato::output {

// The paper an exported résumé is laid out for (vocato.conf's `paper`); the
// settings read it, so it is declared beside them.
using platform::PaperSize;

}  // namespace vocato::output
