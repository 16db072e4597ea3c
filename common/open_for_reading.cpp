/*
 * Looks for the file before opening it, so a missing name returns early and the guarded step,
 * which fills `file`, never runs.
 */
#include "common/open_for_reading.h"

namespace vocato {

std::optional<platform::RecordFile> open_for_reading(ProgramContext& ctx, std::string_view name,
                                                     std::size_t record_length) {
  std::optional<platform::RecordFile> file;
  if (!ctx.drives().exists(name)) return file;
  ctx.guard.step([&] { file = ctx.drives().open(name, record_length, platform::OpenMode::input); });
  return file;
}

}  // namespace vocato
