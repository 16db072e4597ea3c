#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/history_fields.h"

namespace vocato::compose {

void write_resume_header(ResumeWriter& writer, const records::HeaderRecord& header,
                         std::string_view resume_name_line) {
  namespace d = records::fields::demographics;
  writer.write_paragraph(upper_cased(trimmed(resume_name_line)), centred_line);
  writer.write_paragraph(upper_cased(trimmed(header.text(d::street))), centred_line);

  std::string zip = header.text(d::zip);
  if (!is_blank(header.text(d::zip_plus_four))) zip += "-" + header.text(d::zip_plus_four);
  writer.write_paragraph(upper_cased(trimmed(header.text(d::city))) + ", " +
                             upper_cased(header.text(d::state)) + " " + trimmed(zip),
                         centred_line);

  std::string phones;
  if (const std::string home = phone_text(header.text(d::home_phone)); !home.empty()) {
    phones += "Home: " + home + "  ";
  }
  if (const std::string office = phone_text(header.text(d::office_phone)); !office.empty()) {
    phones += "Office: " + office + "  ";
  }
  writer.write_paragraph(trimmed(phones), centred_line);
}

}  // namespace vocato::compose
