/*
 * Builds a paragraph's running text: the pieces "", "a", "", "b" give "a b", without stray spaces.
 */
#include "common/resume_document.h"

namespace vocato::resume {

std::string Paragraph::joined() const {
  std::string text;
  for (const std::string& piece : pieces) {
    if (piece.empty()) continue;
    if (!text.empty()) text += ' ';
    text += piece;
  }
  return text;
}

}  // namespace vocato::resume
