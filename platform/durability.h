#pragma once

#include <string_view>

namespace vocato::platform {

// Whether a file's data must survive a power failure. Durable files (a
// person's files, the skill catalogs, VIDODOZ.CNF, vocato.conf, exported
// résumés and every file not named below) are flushed to the disk with their
// directory when they are written. Derived files are rebuilt from others at
// every run, so a power failure can only cost a rebuild: they are still
// replaced whole (new copy and rename) but never flushed.
enum class Durability { durable, derived };

// The kept working skill table of a skill drive and the fingerprint of its
// sources. A dot name, so no listing or typed name reaches it.
inline constexpr std::string_view kept_skill_table_name = ".vocato-skill-table";

// The durability of the file `file_name` (BASE.EXT without a drive, in
// upper case, or a dot name such as kept_skill_table_name): the working
// skill table TMP.SKL and its index SKILL.TBL, the résumé text RESTEXT.DAT,
// the change journal TEMP.DAT, the drive probe DRIVE.CNF and the kept skill
// table are derived.
Durability durability_of(std::string_view file_name);

}  // namespace vocato::platform
