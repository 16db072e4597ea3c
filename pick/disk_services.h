#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/program.h"
#include "platform/drives.h"

namespace vocato::pick {

// The drive number of a drive letter: A-P in either case give 1-16, any
// other letter (or none) 0, the current drive.
int drive_number(std::string_view drive_letter);

// Base names of the entries of a drive with `extension` (".DMO"); a step the
// error trap skips lists nothing.
std::vector<std::string> list_files(ProgramContext& ctx, std::string_view drive_letter,
                                    std::string_view extension);

// Total and available bytes of drive number `drive` (0 the current drive);
// both 0 when the drive cannot be measured.
platform::DiskSpace disk_space(const platform::Drives& drives, int drive);

// Bytes as "##,###,###" prints them: thousands separated by commas,
// right-aligned in 10 positions, "%" in front when the number does not fit.
std::string byte_count_text(std::uint64_t bytes);

// The bytes the build of the working skill table needs on the skill drive
// for `sources` skill files.
std::uint64_t skill_space_needed(const SessionBlock& session, int sources, bool new_person);

// Shows the skill drive's figures and returns when it has room for the
// build; otherwise shows the capacity messages, deletes an old TMP.SKL and
// ends the run (the table under way is dropped as the run ends).
void check_skill_space(ProgramContext& ctx, int sources, bool new_person);

}  // namespace vocato::pick
