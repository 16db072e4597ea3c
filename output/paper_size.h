#pragma once

namespace vocato::output {

// The paper an exported résumé is laid out for (vocato.conf's `paper`).
enum class PaperSize { letter, a4 };

}  // namespace vocato::output
