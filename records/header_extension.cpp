/*
 * Reads and writes demographics text across the two .DMO records; getter and setter share one
 * boundary test and one shift, so both find a field in the same place.
 */
#include "records/header_extension.h"

#include <algorithm>

namespace vocato::records {

namespace {

// Only the first byte decides, so a field must not straddle bytes 512 and 513.
bool in_extension(Field field) {
  return field.position >= HeaderExtension::file_area.position;
}

// The field's place in the extension record.
Field extension_place(Field field) {
  // Takes off 512: bytes 513-572 of the file become 1-60 here.
  return {field.position - (HeaderExtension::file_area.position - 1), field.width};
}

}  // namespace

HeaderExtension HeaderExtension::read_from_file(const platform::RecordFile& header_file) {
  HeaderExtension extension;
  extension.read_from(header_file, record_number);
  const auto bytes = extension.bytes();
  // Bytes past a short file's end read as NUL, so they are blanked in place, as are stored NULs.
  std::replace(bytes.begin(), bytes.end(), std::uint8_t{0}, std::uint8_t{' '});
  return extension;
}

std::string demographics_text(const HeaderRecord& header, const HeaderExtension& extension,
                              Field field) {
  return in_extension(field) ? extension.text(extension_place(field)) : header.text(field);
}

void set_demographics_text(HeaderRecord& header, HeaderExtension& extension, Field field,
                           std::string_view value) {
  if (in_extension(field)) {
    extension.set_text(extension_place(field), value);
  } else {
    header.set_text(field, value);
  }
}

}  // namespace vocato::records
