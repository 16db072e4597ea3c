/*
 * Spells a count of months as years and months, dropping zero months after whole years: 25 gives
 * "2 years 1 month", 24 "2 years", 0 "0 months".
 */
#include "common/duration_words.h"

namespace vocato {

namespace {

std::string counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string months_in_words(int months) {
  const int years = months / 12;
  const int rest = months % 12;
  if (years == 0) return counted(rest, "month", "months");
  std::string words = counted(years, "year", "years");
  if (rest > 0) words += " " + counted(rest, "month", "months");
  return words;
}

}  // namespace vocato
