#pragma once

#include <string>
#include <string_view>

#include "platform/record_file.h"
#include "records/byte_field.h"
#include "records/header_record.h"
#include "records/record_bytes.h"

namespace vocato::records {

// The .DMO's second 512-byte record: the demographics the header has no
// room for. The forms place a demographics field by its byte in the whole
// .DMO, so the extension's fields lie in bytes 513-1024 of the file; bytes
// no field uses are spaces. A .DMO of one record (every .DMO until its
// first Save) has an empty extension.
class HeaderExtension : public RecordBytes<512> {
 public:
  static constexpr long record_number = 2;
  // The extension's bytes, counted through the whole .DMO.
  static constexpr Field file_area = bytes_at(HeaderRecord::size + 1, 2 * HeaderRecord::size);

  HeaderExtension() { fill(bytes_at(1, size), ' '); }
  // Record 2 of the .DMO; what the file lacks of it reads as spaces.
  static HeaderExtension read_from_file(const platform::RecordFile& header_file);
  // Writes it as record 2 of the .DMO.
  void write_to_file(platform::RecordFile& header_file) const {
    write_to(header_file, record_number);
  }
};

static_assert(sizeof(HeaderExtension) == 512);

// A demographics field's text by its place in the whole .DMO: in the header
// up to byte 512, in the extension from byte 513 on.
std::string demographics_text(const HeaderRecord& header, const HeaderExtension& extension,
                              Field field);
void set_demographics_text(HeaderRecord& header, HeaderExtension& extension, Field field,
                           std::string_view value);

}  // namespace vocato::records
