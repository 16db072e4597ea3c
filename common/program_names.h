#pragma once

#include <string_view>

// The names of the system's programs, as hand-overs and the program table
// name them.
namespace vocato::program_names {

inline constexpr std::string_view setup = "CVSETUP";
inline constexpr std::string_view pick = "CVPICK";
inline constexpr std::string_view hub = "CVHUB";
inline constexpr std::string_view entry = "CVENTRY";
inline constexpr std::string_view compose = "CVBUILD";
inline constexpr std::string_view output = "CVOUTPUT";
inline constexpr std::string_view skills = "CVSKILLS";
inline constexpr std::string_view guide = "CVGUIDE";

}  // namespace vocato::program_names
