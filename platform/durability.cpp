/*
 * Classes a file name as derived when it exactly matches one of a short list and as durable
 * otherwise, so an unknown name errs towards being flushed.
 */
#include "platform/durability.h"

#include <algorithm>
#include <array>

namespace vocato::platform {

namespace {

constexpr std::array<std::string_view, 6> derived_files{
    "TMP.SKL", "SKILL.TBL", "RESTEXT.DAT", "TEMP.DAT", "DRIVE.CNF", kept_skill_table_name};

}  // namespace

Durability durability_of(std::string_view file_name) {
  return std::ranges::find(derived_files, file_name) == derived_files.end() ? Durability::durable
                                                                            : Durability::derived;
}

}  // namespace vocato::platform
