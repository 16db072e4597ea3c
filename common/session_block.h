#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/resume_document.h"

namespace vocato {

// The values of SessionBlock::display_type.
namespace display {
inline constexpr std::int16_t black_and_white = 0;  // a black-and-white display on a colour adapter
inline constexpr std::int16_t monochrome = 1;
inline constexpr std::int16_t colour = 2;
}  // namespace display

// The values that survive a hand-over from one program to the next. Every
// text starts empty and every integer 0 at the start of a run.
struct SessionBlock {
  std::string data_drive;             // "A" to "E": the data disk
  std::string skill_drive;            // always equal to data_drive once configuration handed over
  std::int16_t continuous_paper = 0;  // 1 = continuous form paper, 0 = single sheets
  std::int16_t display_type = 0;      // one of the display values above
  std::string file_name;              // base name of the current person's file set
  std::string person_name;            // the person's name as printed
  std::int16_t menu_reached = 0;      // 1 once the main menu has run in this run
  std::int16_t skill_count = 0;       // kept by the composition program for itself
  std::string resume_name_line;       // person_name padded to 31 for the output heading
  std::string resume_format_title;    // title of the chosen résumé format
  // What the main menu says once when it is next shown ("Changes saved for
  // ..."), until the next key; the main menu empties it.
  std::string main_menu_message;
  // The résumé CVBUILD composed last, for CVOUTPUT's exported files;
  // RESTEXT.DAT holds its lines.
  std::shared_ptr<const resume::Document> composed_resume;
};

// The letter of a session drive text in upper case ("a" gives 'A'); 0 when
// the text is empty. Files on a drive are named with it ("A:SMITH.DMO").
constexpr char drive_letter(std::string_view drive) {
  if (drive.empty()) return 0;
  const char letter = drive.front();
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}
inline char data_drive_letter(const SessionBlock& session) {
  return drive_letter(session.data_drive);
}
inline char skill_drive_letter(const SessionBlock& session) {
  return drive_letter(session.skill_drive);
}

}  // namespace vocato
