/*
 * Finds the nearest typeable letter for a Latin letter with marks by searching two constant
 * tables. nearest_pc_letter looks in the small double-acute table first and falls back to
 * ascii_letter_of, which scans the rows of plain letters; a character in neither table gives
 * nullopt.
 */
#include "interchange/letter_fold.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/cp437.h"

namespace vocato::interchange {

namespace {

// The Latin letters with marks (Latin-1, Latin Extended-A and -B, Latin
// Extended Additional), by the plain letter they are written as.
constexpr std::array<std::pair<char, std::u32string_view>, 50> plain_letters{{
    {'A', U"ÀÁÂÃÄÅĀĂĄǍǞǠǺȀȂȦḀẠẢẤẦẨẪẬẮẰẲẴẶ"},
    {'B', U"ɃḂḄḆ"},
    {'C', U"ÇĆĈĊČḈ"},
    {'D', U"ÐĎĐḊḌḎḐḒ"},
    {'E', U"ÈÉÊËĒĔĖĘĚȄȆȨḔḖḘḚḜẸẺẼẾỀỂỄỆ"},
    {'F', U"Ḟ"},
    {'G', U"ĜĞĠĢǦǴḠ"},
    {'H', U"ĤĦȞḢḤḦḨḪ"},
    {'I', U"ÌÍÎÏĨĪĬĮİƗǏȈȊḬḮỈỊ"},
    {'J', U"Ĵ"},
    {'K', U"ĶǨḰḲḴ"},
    {'L', U"ĹĻĽĿŁḶḸḺḼ"},
    {'M', U"ḾṀṂ"},
    {'N', U"ÑŃŅŇǸṄṆṈṊ"},
    {'O', U"ÒÓÔÕÖØŌŎŐƠǑǪǬǾȌȎȪȬȮȰṌṎṐṒỌỎỐỒỔỖỘỚỜỞỠỢ"},
    {'P', U"ṔṖ"},
    {'R', U"ŔŖŘȐȒṘṚṜṞ"},
    {'S', U"ŚŜŞŠȘṠṢṤṦṨ"},
    {'T', U"ŢŤŦȚṪṬṮṰ"},
    {'U', U"ÙÚÛÜŨŪŬŮŰŲƯǓǕǗǙǛȔȖṲṴṶṸṺỤỦỨỪỬỮỰ"},
    {'V', U"ṼṾ"},
    {'W', U"ŴẀẂẄẆẈ"},
    {'X', U"ẊẌ"},
    {'Y', U"ÝŶŸȲẎỲỴỶỸ"},
    {'Z', U"ŹŻŽƵẐẒẔ"},
    {'a', U"àáâãäåāăąǎǟǡǻȁȃȧḁạảấầẩẫậắằẳẵặ"},
    {'b', U"ƀḃḅḇ"},
    {'c', U"çćĉċčḉ"},
    {'d', U"ðďđḋḍḏḑḓ"},
    {'e', U"èéêëēĕėęěȅȇȩḕḗḙḛḝẹẻẽếềểễệ"},
    {'f', U"ḟ"},
    {'g', U"ĝğġģǧǵḡ"},
    {'h', U"ĥħȟḣḥḧḩḫẖ"},
    {'i', U"ìíîïĩīĭįıǐȉȋḭḯỉị"},
    {'j', U"ĵǰ"},
    {'k', U"ķǩḱḳḵ"},
    {'l', U"ĺļľŀłḷḹḻḽ"},
    {'m', U"ḿṁṃ"},
    {'n', U"ñńņňǹṅṇṉṋ"},
    {'o', U"òóôõöøōŏőơǒǫǭǿȍȏȫȭȯȱṍṏṑṓọỏốồổỗộớờởỡợ"},
    {'p', U"ṕṗ"},
    {'r', U"ŕŗřȑȓṙṛṝṟ"},
    {'s', U"śŝşšșṡṣṥṧṩ"},
    {'t', U"ţťŧțṫṭṯṱẗ"},
    {'u', U"ùúûüũūŭůűųưǔǖǘǚǜȕȗṳṵṷṹṻụủứừửữự"},
    {'v', U"ṽṿ"},
    {'w', U"ŵẁẃẅẇẉẘ"},
    {'x', U"ẋẍ"},
    {'y', U"ýÿŷȳẏẙỳỵỷỹ"},
    {'z', U"źżžƶẑẓẕ"},
}};

// The Hungarian double acute is nearest to the diaeresis the set holds.
constexpr std::array<std::pair<char32_t, char32_t>, 4> double_acute{{
    {U'Ő', U'Ö'},
    {U'ő', U'ö'},
    {U'Ű', U'Ü'},
    {U'ű', U'ü'},
}};

}  // namespace

// Returns the letter of the row that contains `letter`. The rows list marked letters only, so a
// plain 'e' gives nullopt just as a digit does.
std::optional<char> ascii_letter_of(char32_t letter) {
  for (const auto& [plain, marked] : plain_letters) {
    if (marked.find(letter) != std::u32string_view::npos) return plain;
  }
  return std::nullopt;
}

// Meant for letters the PC set lacks: é would come back as 'e', so callers must try the direct
// conversion first.
std::optional<std::uint8_t> nearest_pc_letter(char32_t letter) {
  // Has to come before the plain letters, because ő also stands in the 'o' row and would otherwise
  // lose its marks.
  for (const auto& [marked, held] : double_acute) {
    if (letter == marked) return platform::cp437_from_unicode(held);
  }
  // The cast is enough here, as ASCII letters have the same codes in the PC character set.
  if (const auto plain = ascii_letter_of(letter)) return static_cast<std::uint8_t>(*plain);
  return std::nullopt;
}

}  // namespace vocato::interchange
