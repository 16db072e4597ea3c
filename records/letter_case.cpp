#include "records/letter_case.h"

#include <array>
#include <utility>

namespace vocato {

namespace {

// The small letters of the PC character set beyond ASCII that have a capital
// in the set, each with its capital: ü é ä å ç æ ö ñ.
constexpr std::array<std::pair<unsigned char, unsigned char>, 8> pc_capitals{{{0x81, 0x9A},
                                                                              {0x82, 0x90},
                                                                              {0x84, 0x8E},
                                                                              {0x86, 0x8F},
                                                                              {0x87, 0x80},
                                                                              {0x91, 0x92},
                                                                              {0x94, 0x99},
                                                                              {0xA4, 0xA5}}};

}  // namespace

void to_upper(std::string& text) {
  for (char& c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code > 96 && code < 128) {
      c = static_cast<char>(code & 95);
      continue;
    }
    for (const auto& [small, capital] : pc_capitals) {
      if (code == small) c = static_cast<char>(capital);
    }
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
