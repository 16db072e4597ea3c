// The import over a document of any bytes, up to the files it would commit:
// the document is read, typed into the shipped forms and saved in memory. It
// either gives a new person's files or refuses the document with a
// DocumentError that names a place, never anything else.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "interchange/document_error.h"
#include "interchange/document_import.h"
#include "interchange/form_sections.h"
#include "interchange/json_input.h"
#include "interchange/typed_save.h"
#include "platform/test_support/fuzz_check.h"
#include "records/header_extension.h"
#include "records/header_record.h"
#include "records/history_record.h"
#include "records/person_skills.h"

namespace {

using namespace vocato;

// The shipped program disk, read only: its forms and base set.
struct ProgramDisk {
  platform::Drives drives{std::filesystem::path(VOCATO_DATA_DIR) / "system",
                          {{'B', std::filesystem::path(VOCATO_DATA_DIR) / "system"}}};
  records::ScreenDefinitions forms = interchange::read_forms(drives);
  interchange::FormLayouts layouts{forms};
};

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ProgramDisk disk;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const interchange::JsonLimits limits{
      .max_bytes = std::size_t{64} * 1024, .max_depth = 16, .max_string_bytes = 1024};
  try {
    interchange::ImportReport report;
    const interchange::TypedHistory history = interchange::type_document(
        interchange::parse_document(bytes, limits), disk.layouts, 2026, report);
    std::array<std::string, records::user_catalog_size> blank;
    blank.fill(std::string(records::skill_name_length, ' '));
    records::PersonSkills skills(disk.drives, 'B', history.catalogs, blank);
    const records::SavedPerson saved =
        interchange::save_typed_history(history, disk.forms, disk.layouts, skills, 2026, report);
    testing::fuzz_require(
        saved.header_file.size() == records::HeaderRecord::size + records::HeaderExtension::size,
        "a saved .DMO other than the header and its extension");
    testing::fuzz_require(saved.history.size() % records::HistoryRecord::size == 0,
                          "a history of torn records");
  } catch (const interchange::DocumentError& error) {
    testing::fuzz_require(error.pointer().empty() || error.pointer().front() == '/',
                          "a refusal without a JSON pointer");
  }
  return 0;
}
