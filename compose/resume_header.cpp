/*
 * Gathers the résumé's header from the person's stored fields and a name line supplied by the
 * caller. It only fills a plain data structure, with trailing blanks stripped, and leaves layout
 * to others.
 */
#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/byte_field.h"
#include "records/header_extension.h"
#include "records/history_fields.h"

namespace vocato::compose {

resume::Header resume_header(const records::HeaderRecord& header,
                             const records::HeaderExtension& extension,
                             std::string_view resume_name_line) {
  namespace d = records::fields::demographics;
  resume::Header top;
  top.name = trimmed(resume_name_line);
  top.street = trimmed(header.text(d::street));
  top.city = trimmed(header.text(d::city));
  top.state = trimmed(header.text(d::state));
  std::string zip = header.text(d::zip);
  // The hyphen is added together with the last four digits, so a blank field leaves "12345" and
  // not "12345-".
  if (!records::is_empty_field(header.text(d::zip_plus_four)))
    zip += "-" + header.text(d::zip_plus_four);
  top.postal_code = trimmed(zip);
  // phone_text gives an empty string for a blank field, and a label without a number is not
  // listed.
  if (const std::string home = phone_text(header.text(d::home_phone)); !home.empty()) {
    top.phones.push_back({"Home", home});
  }
  if (const std::string office = phone_text(header.text(d::office_phone)); !office.empty()) {
    top.phones.push_back({"Office", office});
  }
  top.email = trimmed(header.text(d::email));
  top.web = trimmed(records::demographics_text(header, extension, d::web));
  return top;
}

}  // namespace vocato::compose
