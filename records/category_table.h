#pragma once

#include <array>
#include <string_view>

namespace vocato::records {

// One occupational category: the catalog of category v is the file named
// by its two-digit code ("05.SKL").
struct Category {
  int value = 0;
  std::string_view name;
  std::string_view catalog_code;
};

inline constexpr int category_count = 25;

// The 25 categories in order of value.
const std::array<Category, category_count>& category_table();
// Category v (1-25), or nullptr outside that range.
const Category* category_of(int value);
// The category whose catalog code is `code` ("01".."25"), or nullptr.
const Category* category_for_code(std::string_view code);

}  // namespace vocato::records
