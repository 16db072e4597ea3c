#pragma once

#include <string>
#include <string_view>

namespace vocato::output::test {

// What a poppler tool (pdftotext, pdfinfo, pdffonts) prints for a PDF file
// holding `pdf`, run as `tool ARGUMENTS FILE OUTPUT`; OUTPUT is "-" for
// tools that take it (pdftotext) and empty for the others.
std::string poppler_output(std::string_view tool, std::string_view arguments, std::string_view pdf,
                           std::string_view output = "");

// The text of a PDF as pdftotext gives it (reading order, no layout).
inline std::string pdf_text(std::string_view pdf) {
  return poppler_output("pdftotext", "-enc UTF-8", pdf, "-");
}

}  // namespace vocato::output::test
