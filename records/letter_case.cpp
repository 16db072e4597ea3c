#include "records/letter_case.h"

#include <array>
#include <utility>

namespace vocato {

namespace {

// The small letters of the PC character set beyond ASCII, each with the
// capital the PC's country upper-case table gives it.
constexpr std::array<std::pair<unsigned char, unsigned char>, 25> pc_capitals{{
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x83, 'A'},   // â
    {0x84, 0x8E},  // ä Ä
    {0x85, 'A'},   // à
    {0x86, 0x8F},  // å Å
    {0x87, 0x80},  // ç Ç
    {0x88, 'E'},   // ê
    {0x89, 'E'},   // ë
    {0x8A, 'E'},   // è
    {0x8B, 'I'},   // ï
    {0x8C, 'I'},   // î
    {0x8D, 'I'},   // ì
    {0x91, 0x92},  // æ Æ
    {0x93, 'O'},   // ô
    {0x94, 0x99},  // ö Ö
    {0x95, 'O'},   // ò
    {0x96, 'U'},   // û
    {0x97, 'U'},   // ù
    {0x98, 'Y'},   // ÿ
    {0xA0, 'A'},   // á
    {0xA1, 'I'},   // í
    {0xA2, 'O'},   // ó
    {0xA3, 'U'},   // ú
    {0xA4, 0xA5},  // ñ Ñ
}};

}  // namespace

unsigned char pc_capital(unsigned char code) {
  for (const auto& [small, capital] : pc_capitals) {
    if (code == small) return capital;
  }
  return code;
}

void to_upper(std::string& text) {
  for (char& c : text) {
    const auto code = static_cast<unsigned char>(c);
    c = static_cast<char>(code > 96 && code < 128 ? code & 95 : pc_capital(code));
  }
}

std::int16_t to_upper_with_sum(std::string& text) {
  to_upper(text);
  std::int16_t sum = 0;
  for (const char c : text) {
    sum = static_cast<std::int16_t>(sum + (static_cast<unsigned char>(c) - 64));
  }
  if (sum < 0) sum = static_cast<std::int16_t>(sum + 32767);
  if (sum == 92) sum = 93;
  return sum;
}

}  // namespace vocato
