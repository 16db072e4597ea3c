/*
 * Keeps the occupational categories in one constant array and looks them up by number or by
 * two-digit code. Both lookups return pointers into that array, or nullptr when nothing matches,
 * so callers own nothing and must test the result.
 */
#include "records/category_table.h"

#include <algorithm>

namespace vocato::records {

const std::array<Category, category_count>& category_table() {
  // Static storage keeps the returned reference and pointers valid for the rest of the program.
  // Entry v must stay at index v - 1, since category_of indexes by value without searching.
  static constexpr std::array<Category, category_count> table{{
      {1, "Adm/Mgt", "01"},   {2, "Agri", "02"},     {3, "Arts", "03"},
      {4, "Bio/Sci", "04"},   {5, "Business", "05"}, {6, "Comm/PR", "06"},
      {7, "Computer", "07"},  {8, "Educ", "08"},     {9, "Engr/HT", "09"},
      {10, "Fin/Econ", "10"}, {11, "Govt", "11"},    {12, "Health", "12"},
      {13, "Housing", "13"},  {14, "Labor", "14"},   {15, "Lab Tech", "15"},
      {16, "Law/Safe", "16"}, {17, "Office", "17"},  {18, "PersCare", "18"},
      {19, "PhysMath", "19"}, {20, "Psych", "20"},   {21, "Soc Serv", "21"},
      {22, "Spir/Rel", "22"}, {23, "Sports", "23"},  {24, "Trades", "24"},
      {25, "Transprt", "25"},
  }};
  return table;
}

const Category* category_of(int value) {
  if (value < 1 || value > category_count) return nullptr;
  return &category_table()[static_cast<std::size_t>(value - 1)];
}

const Category* category_for_code(std::string_view code) {
  const auto& table = category_table();
  // The comparison is exact, so "05" finds Business but "5" finds nothing.
  const auto found = std::find_if(table.begin(), table.end(),
                                  [code](const Category& c) { return c.catalog_code == code; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace vocato::records
