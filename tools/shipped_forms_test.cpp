// The shipped forms, read from the generated CVFORMS.SCN through the reader
// the programs use: the field lists the résumé program and the save depend
// on, the layout the printout depends on, and the sample person's help
// pages made from them.
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "form_source.h"
#include "records/field_descriptor.h"
#include "records/screen_definitions.h"
#include "records/screen_record.h"
#include "records/sections.h"
#include "sample_source.h"
#include "skill_source.h"
#include "source_test_support.h"

namespace vocato::tools {
namespace {

namespace fs = std::filesystem;
using records::FieldDescriptor;
using records::FieldList;
using records::ScreenDefinitions;
using records::ScreenLine;
using records::ScreenRecord;
using testing::all_errors;
using testing::kOutputs;
using testing::kSources;
using testing::read_output;

const ScreenDefinitions& shipped_forms() {
  static const ScreenDefinitions forms =
      read_screen_records(read_output(kOutputs / "system/CVFORMS.SCN"));
  return forms;
}

// One section's field list as the data-entry issue fixes it, for one group
// of fields (the page repeats it `groups` times). Tokens:
//   K20.1       a key field of record type 20, part 1 ("K80.1,3,5": the part
//               of each group in turn; "K?" any key)
//   A!:17-39    a data field: its type, "!" when it must not be left blank,
//               and the bytes it is stored in ("Y:" is not stored)
//   SIX:15-51   six fields of free choice, stored one after another exactly
//               in these bytes
struct BindingForm {
  int section;
  int pages;
  int groups;
  std::vector<std::string> fields;
};

const std::vector<std::string> kYearlyFields = {"y:15-16", "A:17-56", "S:57-58"};
const std::vector<std::string> kListingFields = {"y:15-16", "A!:19-58", "A:59-98", "S:17-18"};

std::vector<std::string> with_key(const std::string& key, std::vector<std::string> fields) {
  fields.insert(fields.begin(), key);
  return fields;
}

std::vector<std::string> position_page_two(int type) {
  const std::string t = std::to_string(type);
  std::vector<std::string> fields = {"K" + t + ".5", "S:15-16", "S:17-18", "S:19-20",
                                     "S:21-22",      "S:23-24", "S:25-26"};
  for (const char* part : {"6", "7", "8", "9"}) {
    fields.insert(fields.end(), {"K" + t + "." + part, "A:15-71", "A:72-128"});
  }
  return fields;
}

std::vector<std::string> position_page_one(int type) {
  const std::string t = std::to_string(type);
  std::vector<std::string> fields = {"K" + t + ".1", "m!:15-16", "Y:"};
  if (type == 20) {
    fields.insert(fields.end(),
                  {"A!:17-39", "A!:40-62", "A:63-91", "A:92-114", "A:115-116", "A:117-125"});
  } else {
    fields.insert(fields.end(), {"M:17-18", "Y:", "A!:19-41", "A!:42-64", "A:65-93", "A:94-116",
                                 "A:117-118", "A:119-127"});
  }
  fields.insert(fields.end(), {"K" + t + ".2", "SIX:15-51", "4:52", "3:53", "A:54-110"});
  for (const char* part : {"3", "4"}) {
    fields.insert(fields.end(), {"K" + t + "." + part, "A:15-71", "A:72-128"});
  }
  return fields;
}

const std::vector<BindingForm>& binding_forms() {
  static const std::vector<BindingForm> forms = {
      {1,
       1,
       1,
       {"K10.1", "A!:71-99", "A!:100-122", "A:123-124", "N:125-129", "N:130-133", "N:134-143",
        "N:144-153", "N:154-157", "A:158-199", "A:513-572", "F:55", "M:56-57", "D:58-59",
        "Y:60-61"}},
      {2, 1, 1, {"K50.1", "E!:15", "Y:16-17", "M:18-19", "Y:", "M:20-21", "Y:", "A:22-48"}},
      {3,
       3,
       4,
       {"K51.1", "Y:15-16", "y:17-18", "A:19-45", "A:46-65", "A:66-69", "6:70", "A:71-95",
        "S:96-97"}},
      {4, 3, 6, with_key("K52.1", kYearlyFields)},
      {5, 3, 6, with_key("K54.1", kYearlyFields)},
      {6, 3, 6, with_key("K56.1", kYearlyFields)},
      {7, 1, 1, position_page_one(20)},
      {8, 1, 1, position_page_two(20)},
      {9,
       1,
       4,
       {"K30.1", "m:15-16", "Y:", "M:17-18", "Y:", "A:19-41", "A:42-64", "S:65-66", "S:67-68",
        "S:69-70", "A:71-127"}},
      {10, 6, 1, position_page_one(40)},
      {11, 6, 1, position_page_two(40)},
      {12,
       1,
       3,
       {"K45.1", "m:15-16", "Y:", "M:17-18", "Y:", "A:19-41", "A:42-64", "S:65-66", "A:67-123",
        "4:124", "3:125", "E:126"}},
      {13, 3, 6, with_key("K70.1", kListingFields)},
      {14, 3, 6, with_key("K72.1", kListingFields)},
      {15, 3, 6, with_key("K74.1", kListingFields)},
      {16,
       1,
       3,
       {"K80.1,3,5", "A:15-45", "A:46-68", "A:69-91", "N:92-101", "N:102-105", "K80.2,4,6",
        "A:15-43", "A:44-66", "A:67-68", "A:69-77"}},
      {17, 5, 2, {"K90.1", "A:15-71", "A:72-128"}},
      {19, 1, 1, {"K?", "M:", "Y:"}},
  };
  return forms;
}

// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const BindingForm& form, std::ostream* os) {
  *os << "section " << form.section;
}

int stored_width(int section, const FieldDescriptor& field) {
  if (field.start_position() == 0) return 0;
  return section == 1 ? field.width() : field.history_stored_width();
}

std::string describe(int section, const FieldDescriptor& field) {
  if (field.is_key()) return concat("K", field.record_type(), ".", field.part_number());
  const int start = field.start_position();
  const std::string bytes =
      start == 0 ? "" : concat(start, "-", start + stored_width(section, field) - 1);
  return concat(std::string(1, field.type()), field.is_important() ? "!" : "", ":", bytes);
}

// The expected text of one token in group `group` (from 0), as describe()
// writes a field; "1-1" ranges are written as one byte.
std::string expected_text(const std::string& token, int group) {
  if (token.starts_with("K")) {
    const std::size_t dot = token.find('.');
    std::vector<std::string> parts;
    for (std::size_t at = dot + 1; at <= token.size();) {
      const std::size_t comma = std::min(token.find(',', at), token.size());
      parts.push_back(token.substr(at, comma - at));
      at = comma + 1;
    }
    const std::string& part = parts.size() == 1 ? parts[0] : parts[static_cast<std::size_t>(group)];
    return token.substr(0, dot) + "." + part;
  }
  const std::size_t colon = token.find(':');
  const std::string bytes = token.substr(colon + 1);
  return token.substr(0, colon + 1) +
         (bytes.empty() || bytes.find('-') != std::string::npos ? bytes : bytes + "-" + bytes);
}

class BindingFormTest : public ::testing::TestWithParam<BindingForm> {};

TEST_P(BindingFormTest, FieldListIsTheBindingOne) {
  const BindingForm& form = GetParam();
  const FieldList fields = shipped_forms().field_list(form.section);
  EXPECT_EQ(fields.page_count(), form.pages);
  int number = 1;
  for (int group = 0; group < form.groups; ++group) {
    for (const std::string& token : form.fields) {
      SCOPED_TRACE(concat("field ", number, " (group ", group + 1, ", ", token, ")"));
      ASSERT_LE(number, fields.size());
      if (token == "K?") {
        EXPECT_TRUE(fields.field(number++).is_key());
      } else if (token.starts_with("SIX:")) {
        int next = 15;
        for (int i = 0; i < 6; ++i, ++number) {
          const FieldDescriptor& field = fields.field(number);
          EXPECT_FALSE(field.is_key());
          EXPECT_EQ(field.start_position(), next) << describe(form.section, field);
          next = field.start_position() + stored_width(form.section, field);
        }
        EXPECT_EQ(next, 52) << "the six fields end at byte 51";
      } else {
        EXPECT_EQ(describe(form.section, fields.field(number++)), expected_text(token, group));
      }
    }
  }
  EXPECT_EQ(fields.size(), number - 1) << "fields after the binding ones";
}

INSTANTIATE_TEST_SUITE_P(Sections, BindingFormTest, ::testing::ValuesIn(binding_forms()),
                         [](const auto& test_info) {
                           return concat("Section", test_info.param.section);
                         });

// The in-memory table of entries holds every page of sections 2 to 17 (the
// demographics are kept in the header record).
TEST(ShippedForms, EveryPageFitsTheEntryTable) {
  int rows = 0;
  for (int section = 2; section <= 17; ++section) {
    const FieldList fields = shipped_forms().field_list(section);
    int keys = 0;
    for (const FieldDescriptor& field : fields.fields()) keys += field.is_key() ? 1 : 0;
    rows += fields.page_count() * keys;
  }
  EXPECT_EQ(rows, 207);
}

struct Placed {
  int number;
  int row;
  int column;
};

// The walk of the data-entry printout over one page: each screen line takes,
// in list order, the fields of its row, passing over key fields and stopping
// at the first field of another row. On the second page of a position a
// field above row 7 also prints the field three places on, 35 columns to its
// right; in section 9 a field at column 16, 20 or 30 prints the field three
// places on at column 51. A field printed that way is passed over later.
std::vector<Placed> printout_walk(int section, const std::vector<ScreenLine>& lines,
                                  const FieldList& fields) {
  std::vector<Placed> placed;
  std::set<int> carried;
  int next = 1;
  for (const ScreenLine& line : lines) {
    for (; next <= fields.size(); ++next) {
      const FieldDescriptor& field = fields.field(next);
      if (field.is_key() || carried.contains(next)) continue;
      if (field.row() != line.row) break;
      placed.push_back({next, field.row(), field.column()});
      const int col = field.column();
      int carry_column = 0;
      if ((section == 8 || section == 11) && field.row() < 7) carry_column = col + 35;
      if (section == 9 && (col == 16 || col == 20 || col == 30)) carry_column = 51;
      if (carry_column != 0) {
        placed.push_back({next + 3, field.row(), carry_column});
        carried.insert(next + 3);
      }
    }
  }
  return placed;
}

class ShippedFormTest : public ::testing::TestWithParam<int> {};

// Every field is printed once, on its own row and at its own column, so the
// printed page shows the form as the screen does.
TEST_P(ShippedFormTest, PrintoutPlacesEveryFieldWhereTheScreenShowsIt) {
  const int section = GetParam();
  const FieldList fields = shipped_forms().field_list(section);
  const auto placed = printout_walk(section, shipped_forms().screen_lines(section), fields);
  std::set<int> seen;
  for (const Placed& p : placed) {
    SCOPED_TRACE(concat("field ", p.number));
    ASSERT_LE(p.number, fields.size());
    const FieldDescriptor& field = fields.field(p.number);
    EXPECT_FALSE(field.is_key());
    EXPECT_EQ(p.row, field.row());
    EXPECT_EQ(p.column, field.column());
    EXPECT_TRUE(seen.insert(p.number).second) << "printed twice";
  }
  for (int number = 1; number <= fields.size(); ++number) {
    if (!fields.field(number).is_key()) {
      EXPECT_TRUE(seen.contains(number)) << "field " << number << " is never printed";
    }
  }
}

// Fields lie inside the rows and columns a form may use and apart from each
// other; screen lines come in row order from row 1, whose columns 44-74
// show the person's name.
TEST_P(ShippedFormTest, FieldsAndLinesStayOnTheirPartOfTheScreen) {
  const int section = GetParam();
  const FieldList fields = shipped_forms().field_list(section);
  const auto lines = shipped_forms().screen_lines(section);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().row, 1);
  EXPECT_EQ(lines.front().text.substr(43, 31), std::string(31, ' '));
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_LT(lines[i - 1].row, lines[i].row);
  EXPECT_LE(lines.back().row, section == 19 ? 19 : 21) << "the menu rows are the program's";
  std::vector<const FieldDescriptor*> data;
  for (const FieldDescriptor& field : fields.fields()) {
    if (field.is_key()) continue;
    SCOPED_TRACE(std::string(field.text()));
    EXPECT_GE(field.row(), 2);
    EXPECT_LE(field.row(), lines.back().row);
    EXPECT_GE(field.column(), 1);
    EXPECT_LE(field.column() + field.width() - 1, 77);
    for (const FieldDescriptor* other : data) {
      EXPECT_FALSE(other->row() == field.row() &&
                   field.column() <= other->column() + other->width() - 1 &&
                   other->column() <= field.column() + field.width() - 1)
          << "overlaps " << other->text();
    }
    data.push_back(&field);
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, ShippedFormTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                           17, 19),
                         [](const auto& test_info) { return concat("Section", test_info.param); });

// The printout pairs the skills of a position's second page and of the
// concurrent positions by their places, as the data-entry issue fixes them.
TEST(ShippedForms, SkillColumnsThePrintoutPairs) {
  for (const int section : {8, 11}) {
    SCOPED_TRACE(concat("section ", section));
    const FieldList fields = shipped_forms().field_list(section);
    for (int k = 2; k <= 4; ++k) {
      EXPECT_LT(fields.field(k).row(), 7);
      if (k > 2) {
        EXPECT_GT(fields.field(k).row(), fields.field(k - 1).row());
      }
      EXPECT_EQ(fields.field(k + 3).row(), fields.field(k).row());
      EXPECT_EQ(fields.field(k + 3).column(), fields.field(k).column() + 35);
    }
    for (int k = 8; k <= fields.size(); ++k) {
      if (!fields.field(k).is_key()) {
        EXPECT_GE(fields.field(k).row(), 7) << "field " << k;
      }
    }
  }
  const FieldList concurrent = shipped_forms().field_list(9);
  for (int group = 0; group < 4; ++group) {
    const int base = group * 11;
    SCOPED_TRACE(concat("group ", group + 1));
    EXPECT_EQ(concurrent.field(base + 5).column(), 30);
    EXPECT_EQ(concurrent.field(base + 6).column(), 16);
    EXPECT_EQ(concurrent.field(base + 7).column(), 20);
    for (int k = 5; k <= 7; ++k) {
      EXPECT_EQ(concurrent.field(base + k + 3).column(), 51);
      EXPECT_EQ(concurrent.field(base + k + 3).row(), concurrent.field(base + k).row());
    }
    for (const int k : {2, 3, 4, 11}) {
      const int col = concurrent.field(base + k).column();
      EXPECT_TRUE(col != 16 && col != 20 && col != 30) << "field " << k << " at column " << col;
    }
  }
}

TEST(ShippedForms, MenusOfTheSectionListFirstMenuAndSaveAbort) {
  const auto list = shipped_forms().menu_items(records::section::section_list);
  ASSERT_EQ(list.size(), 17U);
  EXPECT_TRUE(list.front().starts_with("All Sections"));
  EXPECT_TRUE(list.back().starts_with("Leave"));
  const auto first = shipped_forms().menu_items(records::section::first_menu);
  std::string hot;
  for (const std::string& item : first) hot += item.front();
  EXPECT_EQ(hot, "AEPQ");
  const auto save = shipped_forms().menu_items(records::section::save_abort_menu);
  hot.clear();
  for (const std::string& item : save) hot += item.front();
  EXPECT_EQ(hot, "SMA");
  for (const auto* items : {&list, &first, &save}) {
    for (const std::string& item : *items) EXPECT_LE(item.size(), 40U) << item;
  }
}

// The section list names the sections in the order the programs run them.
TEST(ShippedForms, SectionListItemsNameTheirSections) {
  const auto list = shipped_forms().menu_items(records::section::section_list);
  ASSERT_EQ(list.size(), 17U);
  const char* const words[] = {
      "All",           "Demographics", "High School", "Post High", "Training",   "Awards",
      "Licenses",      "Present",      "Concurrent",  "Past",      "Additional", "Publications",
      "Presentations", "Civic",        "References",  "Filenotes", "Leave"};
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_NE(list[i].find(words[i]), std::string::npos) << "item " << i + 1 << ": " << list[i];
  }
}

TEST(ShippedForms, FilenotesSayTheyAreTheObjective) {
  std::string text;
  for (const ScreenLine& line : shipped_forms().screen_lines(17)) text += line.text;
  EXPECT_NE(text.find("job or career objective"), std::string::npos) << text;
}

// The sections table the programs read says what the forms say: each
// section's title, and the record type its first key files the entries as.
TEST(ShippedForms, SectionsTableIsTheForms) {
  const FormSource forms = load_form_source(kSources / "forms/CVFORMS.txt");
  ASSERT_TRUE(forms.ok()) << all_errors(forms.errors);
  for (const records::HistorySection& section : records::history_sections) {
    const Form* form = forms.form(section.number);
    ASSERT_NE(form, nullptr) << "section " << section.number;
    EXPECT_EQ(form->title, section.title) << "section " << section.number;
    ASSERT_FALSE(form->fields.empty()) << "section " << section.number;
    EXPECT_EQ(form->fields.front().record_type, section.record_type)
        << "section " << section.number;
    if (section.companion != 0) {
      EXPECT_EQ(records::record_type_of(section.companion), section.record_type)
          << "a position's two pages file one record type: section " << section.number;
    }
  }
}

TEST(ShippedForms, GeneratedFileMatchesSource) {
  const FormSource forms = load_form_source(kSources / "forms/CVFORMS.txt");
  ASSERT_TRUE(forms.ok()) << all_errors(forms.errors);
  EXPECT_EQ(read_output(kOutputs / "system/CVFORMS.SCN"), encode_form_records(forms));
}

class SamplePageTest : public ::testing::TestWithParam<int> {};

// Page N of HELP.SCN is form N as the screen shows it, filled in: the same
// text outside the fields, the sample's name at row 1, values in the fields.
TEST_P(SamplePageTest, HelpPageIsItsFormFilledIn) {
  const int page = GetParam();
  static const ScreenDefinitions help =
      read_screen_records(read_output(kOutputs / "system/HELP.SCN"));
  const auto lines = help.help_page(page);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().row, 1);
  EXPECT_EQ(lines.front().text.substr(43, 31), "Lee B. Example" + std::string(17, ' '));

  const FieldList fields = shipped_forms().field_list(page);
  std::vector<std::string> form_rows(22, std::string(77, ' '));
  for (const ScreenLine& line : shipped_forms().screen_lines(page)) {
    form_rows[static_cast<std::size_t>(line.row)] = line.text;
  }
  std::vector<std::string> field_mask(22, std::string(77, ' '));
  for (const FieldDescriptor& field : fields.fields()) {
    if (field.is_key()) continue;
    field_mask[static_cast<std::size_t>(field.row())].replace(
        static_cast<std::size_t>(field.column() - 1), static_cast<std::size_t>(field.width()),
        std::string(static_cast<std::size_t>(field.width()), 'F'));
  }
  field_mask[1].replace(43, 31, std::string(31, 'F'));
  int filled = 0;
  std::set<int> rows;
  for (const ScreenLine& line : lines) {
    ASSERT_GE(line.row, 1);
    ASSERT_LE(line.row, 21);
    rows.insert(line.row);
    for (std::size_t c = 0; c < 77; ++c) {
      const auto r = static_cast<std::size_t>(line.row);
      if (field_mask[r][c] == 'F') {
        filled += line.text[c] != ' ' ? 1 : 0;
      } else {
        EXPECT_EQ(line.text[c], form_rows[r][c]) << "row " << line.row << ", column " << c + 1;
      }
    }
  }
  EXPECT_GT(filled, 14) << "the page is filled in beyond the name";
  for (std::size_t r = 1; r < form_rows.size(); ++r) {
    if (form_rows[r] != std::string(77, ' ')) {
      EXPECT_TRUE(rows.contains(static_cast<int>(r))) << "row " << r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, SamplePageTest, ::testing::Range(1, 18),
                         [](const auto& test_info) { return concat("Page", test_info.param); });

TEST(SamplePerson, SeventeenPagesAndNoOther) {
  const ScreenDefinitions help = read_screen_records(read_output(kOutputs / "system/HELP.SCN"));
  EXPECT_TRUE(help.help_page(18).empty());
  long records = 0;
  for (int page = 1; page <= 17; ++page)
    records += 1 + static_cast<long>(help.help_page(page).size());
  EXPECT_EQ(records, help.record_count());
}

TEST(SamplePerson, GeneratedFileMatchesSources) {
  const FormSource forms = load_form_source(kSources / "forms/CVFORMS.txt");
  ASSERT_TRUE(forms.ok()) << all_errors(forms.errors);
  const SampleSource sample = load_sample_source(kSources / "forms/SAMPLE.txt", forms);
  ASSERT_TRUE(sample.ok()) << all_errors(sample.errors);
  EXPECT_EQ(sample.name, "Lee B. Example");
  EXPECT_EQ(read_output(kOutputs / "system/HELP.SCN"), encode_help_screen_records(sample, forms));
}

// The sample's skills are skills the shipped lists hold, so the sample shows
// what a user can type.
TEST(SamplePerson, SkillsComeFromTheShippedLists) {
  std::set<std::string> known;
  std::vector<fs::path> lists{kSources / "skills/BASESET.txt"};
  for (int field = 1; field <= 25; ++field) {
    lists.push_back(kSources / "skills" / concat(field < 10 ? "0" : "", field, ".txt"));
  }
  for (const fs::path& list : lists) {
    for (const SkillEntry& skill : load_skill_source(list).skills) known.insert(skill.name);
  }
  const FormSource forms = load_form_source(kSources / "forms/CVFORMS.txt");
  const SampleSource sample = load_sample_source(kSources / "forms/SAMPLE.txt", forms);
  int skills = 0;
  for (const SamplePage& page : sample.pages) {
    const Form* form = forms.form(page.number);
    ASSERT_NE(form, nullptr);
    for (const FormField& field : form->fields) {
      if (field.key || field.type != 'S' || field.repetition != 1) continue;
      const auto values = page.values.find(field.tag);
      if (values == page.values.end()) continue;
      for (const std::string& value : values->second) {
        if (value.empty()) continue;
        ++skills;
        EXPECT_TRUE(known.contains(value)) << "page " << page.number << ": " << value;
      }
    }
  }
  EXPECT_GT(skills, 30);
}

}  // namespace
}  // namespace vocato::tools
