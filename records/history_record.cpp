/*
 * Reads a record's skill code from the position its type lays down.
 */
#include "records/history_record.h"

namespace vocato::records {

std::int16_t HistoryRecord::skill_code() const {
  const auto use = skill_use_of(record_type());
  return use ? int16_at(use->code_position) : std::int16_t{0};
}

}  // namespace vocato::records
