/*
 * Drives the pick program with scripted keys and checks the catalog step by the screen, the saved
 * person file and the way the run ended. The fixture supplies the base set; tests add a person and
 * catalog files, run the script, then inspect what is left. A run that uses up its keys stops with
 * the current screen intact, which is how menus and highlights are examined, while a run that
 * reaches the hub has written the chosen codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_support/screen_region.h"
#include "pick/test_support/pick_fixture.h"
#include "records/category_table.h"

namespace vocato::pick::test {
namespace {

// Choose the first person of the list.
const std::string choose_smith = "S<Enter>";

class CatalogPhaseTest : public PickTest {
 protected:
  void SetUp() override { add_base_set({{1, "TYPING"}}); }

  // Catalog v holds a single skill numbered v * 100, which keeps the numbers of different catalogs
  // apart. The count must not pass 25, the last catalog code.
  void add_catalogs(int count) {
    for (int v = 1; v <= count; ++v) {
      add_catalog(records::category_of(v)->catalog_code,
                  {{static_cast<std::int16_t>(v * 100), "SKILL " + std::to_string(v)}});
    }
  }
  // The header keeps three two-character codes side by side from offset 48. Unused ones are
  // blanks, so 01 and 05 read as "0105  ".
  std::string catalog_codes_on_disk() const {
    return vocato::testing::read_file(on_a("SMITH.DMO")).substr(48, 6);
  }
};

TEST_F(CatalogPhaseTest, AMissingBaseSetEndsTheRun) {
  std::filesystem::remove(on_system("BASESET"));
  add_person("SMITH", header_bytes("John Smith"));
  // Taken after the setup files exist, so the comparison at the end shows that the run itself
  // changed nothing on disk.
  const auto before = all_files();
  const int beeps = machine.screen.beeps();
  // The message stays until a key is pressed; the run ends as failed.
  ASSERT_EQ(run(choose_smith + "k"), End::run_ended);
  // S, Enter and the closing k: the run asked for no other key.
  EXPECT_EQ(machine.keys_read(), 3u);
  EXPECT_EQ(status, 1);
  const std::string first = "Vocato! BASESET catalog not on disk. Returning you to DOS.";
  const std::string second = "You must copy the 'BASESET' file onto Vocato! program disk.";
  EXPECT_EQ(text_from(17, 14, first.size() + 1), first + " ") << dump();
  EXPECT_EQ(text_from(11, 14, second.size() + 1), second + " ");
  EXPECT_EQ(row(1), std::string(80, ' '));
  EXPECT_GT(machine.screen.beeps(), beeps);
  EXPECT_EQ(all_files(), before);
}

TEST_F(CatalogPhaseTest, WithoutCatalogFilesTheBuildFollowsAtOnce) {
  add_person("SMITH", header_bytes("John Smith"));
  ASSERT_EQ(run(choose_smith), End::hub) << dump();
  EXPECT_EQ(catalog_codes_on_disk(), "      ");
  std::vector<Skill> expected{{1, "TYPING"}};
  // Ten blank skills, numbered 32001 to 32010, follow the base set's own skill in the table.
  for (int k = 1; k <= 10; ++k) expected.emplace_back(static_cast<std::int16_t>(32000 + k), "");
  EXPECT_EQ(vocato::testing::read_file(on_a("TMP.SKL")), skill_bytes(expected));
}

TEST_F(CatalogPhaseTest, TheListShowsCategoryNamesBesideThePersonList) {
  add_person("SMITH", header_bytes("John Smith", "0105  "));
  add_catalogs(5);
  ASSERT_EQ(run(choose_smith), End::keys_out);
  // The person's catalogs are marked.
  EXPECT_TRUE(vocato::testing::screen_shows(machine.screen, 1, 2, R"(
╔══Filenames:══════════════╗  ╔══Available Catalogs:═══════════════════════╗
║                          ║  ║                                            ║
║                          ║  ║   * Adm/Mgt                                ║
║        SMITH             ║  ║     Agri                                   ║
║        New File          ║  ║     Arts                                   ║
║                          ║  ║     Bio/Sci                                ║
║                          ║  ║   * Business                               ║
║                          ║  ║                                            ║)"));
  EXPECT_EQ(colours(1, 35), bar);
  EXPECT_EQ(colours(1, 32), "1/0");
  EXPECT_EQ(colours(3, 36), emphasis);
  EXPECT_EQ(colours(4, 38), normal);
  EXPECT_EQ(text(17, 10, 17), "Continue");
}

TEST_F(CatalogPhaseTest, ContinueKeepsThePersonsCatalogs) {
  add_person("SMITH", header_bytes("John Smith", "0105  "));
  add_catalogs(5);
  ASSERT_EQ(run(choose_smith + "C"), End::hub) << dump();
  EXPECT_EQ(catalog_codes_on_disk(), "0105  ");
}

TEST_F(CatalogPhaseTest, QuitToDosLeavesThePersonAsHeWas) {
  add_person("SMITH", header_bytes("John Smith", "01    "));
  add_catalogs(2);
  ASSERT_EQ(run(choose_smith + "Q"), End::run_ended);
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.DMO")), header_bytes("John Smith", "01    "));
  // The table is absent because the quit branch ends the run before the build.
  EXPECT_FALSE(std::filesystem::exists(on_a("TMP.SKL")));
  EXPECT_EQ(row(1), std::string(80, ' '));
}

// Row and col are screen positions counted from 1, and name is the text expected there in the bar
// colours. In the cases with fewer than 10 catalogs name includes the menu's blanks, so col is 37
// rather than 38.
struct HighlightCase {
  const char* label;
  int catalogs;
  std::string keys;  // after "Select catalog(s)"
  int row;
  int col;
  std::string name;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const HighlightCase& c, std::ostream* out) {
  *out << c.label;
}

class CatalogHighlightTest : public CatalogPhaseTest,
                             public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(CatalogHighlightTest, MovesOverTheList) {
  const HighlightCase& c = GetParam();
  add_person("SMITH", header_bytes("John Smith"));
  add_catalogs(c.catalogs);
  ASSERT_EQ(run(choose_smith + "S" + c.keys), End::keys_out);
  EXPECT_EQ(text(c.row, c.col, c.col + static_cast<int>(c.name.size()) - 1), c.name) << dump();
  EXPECT_EQ(colours(c.row, c.col), bar) << dump();
  // Entry 1 starts out highlighted, so once the bar stands elsewhere its first letter must be back
  // in normal colours. The check is skipped where entry 1 is the expected one.
  if (c.row != 3 || c.col != 38) {
    EXPECT_EQ(colours(3, 38), normal) << dump();
  }
  const std::string prompt =
      "Highlight desired catalog(s) and hit SPACEBAR to select. RETURN ends process.";
  const std::string help =
      "You may append up to three catalogs to your skills set. Selected catalogs";
  EXPECT_EQ(text_from(17, 2, prompt.size()), prompt);
  EXPECT_EQ(text_from(19, 3, help.size()), help);
}

// Column 3 begins at 38 + 2 * 12 = 62 and ends with entry 25 in screen row 7. Five Downs there aim
// at entry 26 and wrap to screen row 3. Right from entry 16 also aims at 26, but returns to entry
// 6 in screen row 8, while Left from entry 6 settles on entry 25.
INSTANTIATE_TEST_SUITE_P(
    Lists, CatalogHighlightTest,
    ::testing::Values(
        // Fewer than 10: the vertical light bar, " name " from column 37.
        HighlightCase{"nine_down", 9, "<Down>", 4, 37, " Agri "},
        HighlightCase{"nine_up_wraps", 9, "<Up>", 11, 37, " Engr/HT "},
        // 10: one column of width 38.
        HighlightCase{"ten_first", 10, "", 3, 38, "Adm/Mgt"},
        HighlightCase{"ten_up_wraps", 10, "<Up>", 12, 38, "Fin/Econ"},
        HighlightCase{"ten_down_past_row_10", 10,
                      "<Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>", 3, 38,
                      "Adm/Mgt"},
        HighlightCase{"ten_right_single_column", 10, "<Right>", 3, 38, "Adm/Mgt"},
        // 25: columns of 10, 10 and 5 entries, width 12.
        HighlightCase{"grid_third_column", 25, "<Right><Right>", 3, 62, "Soc Serv"},
        HighlightCase{"grid_up_in_short_column", 25, "<Right><Right><Up>", 7, 62, "Transprt"},
        HighlightCase{"grid_left_wraps", 25, "<Left>", 3, 62, "Soc Serv"},
        HighlightCase{"grid_down_onto_empty_cell", 25,
                      "<Right><Right><Down><Down><Down><Down><Down>", 3, 62, "Soc Serv"},
        HighlightCase{"grid_right_onto_empty_cell", 25,
                      "<Down><Down><Down><Down><Down><Right><Right>", 8, 38, "Comm/PR"},
        HighlightCase{"grid_left_onto_short_column", 25, "<Down><Down><Down><Down><Down><Left>", 7,
                      62, "Transprt"},
        HighlightCase{"grid_ignores_other_keys", 25, "<Right>x<F1><Home>", 3, 50, "Govt"}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// The bar starts on entry 1, and Up wraps to 5. Entry 2 is refused at the limit, unmarking 3 frees
// a place, and 4 takes it, so the stars stand in rows 3, 6 and 7 for entries 1, 4 and 5.
TEST_F(CatalogPhaseTest, AtMostThreeCatalogsAreMarked) {
  add_person("SMITH", header_bytes("John Smith"));
  add_catalogs(5);
  // Mark 5, 3 and 1; a fourth (2) does nothing; unmark 3; mark 4.
  ASSERT_EQ(run(choose_smith + "S<Up> <Up><Up> <Up><Up> <Down> <Down> <Down> "), End::keys_out);
  EXPECT_EQ(text(3, 36, 36), "*") << dump();
  EXPECT_EQ(colours(3, 36), emphasis);
  EXPECT_EQ(text(4, 36, 36), " ");
  EXPECT_EQ(text(5, 36, 36), " ");
  EXPECT_EQ(text(6, 36, 36), "*");
  EXPECT_EQ(text(7, 36, 36), "*");
}

// The marks are set in the order 5, 3, 1, 4 with 3 taken back, yet the codes are saved as 01, 04,
// 05.
TEST_F(CatalogPhaseTest, CatalogCodesFollowTheListNotTheMarkingOrder) {
  add_person("SMITH", header_bytes("John Smith"));
  add_catalogs(5);
  ASSERT_EQ(run(choose_smith + "S<Up> <Up><Up> <Up><Up> <Down> <Down> <Down> <Enter>"), End::hub)
      << dump();
  EXPECT_EQ(catalog_codes_on_disk(), "010405");
}

// Up from the top of column 3 lands on its last entry, 25; Left keeps row 5 and reaches 15. Moving
// on after the first mark must not lose it, and the later mark comes first in the file.
TEST_F(CatalogPhaseTest, AMarkInTheGridIsKept) {
  add_person("SMITH", header_bytes("John Smith"));
  add_catalogs(25);
  ASSERT_EQ(run(choose_smith + "S<Right><Right><Up> <Left> <Enter>"), End::hub) << dump();
  EXPECT_EQ(catalog_codes_on_disk(), "1525  ");
}

// Entry 25 has its name at column 62 and its mark at 36 + 2 * 12 = 60.
TEST_F(CatalogPhaseTest, AGridMarkStandsTwoColumnsLeftOfTheName) {
  add_person("SMITH", header_bytes("John Smith"));
  add_catalogs(25);
  ASSERT_EQ(run(choose_smith + "S<Right><Right><Up> "), End::keys_out);
  EXPECT_EQ(text(7, 60, 60), "*") << dump();
  EXPECT_EQ(colours(7, 60), emphasis);
}

// The header's codes are printed as numbers, so 05 appears as 5 and the unused third one as 0.
const std::vector<std::string> warning_rows{
    "WARNING: The following catalogs were used to enter",
    "         John Smith 's data:  5.SKL, 12.SKL, and  0.SKL.",
    "         Some or all of these are missing from the disk in the SKILL DRIVE.",
    "You may (1) Exit to DOS and copy these files onto the disk in the SKILL DRIVE",
    "     or (2) Continue and enter data BUT any skills from the missing",
    "            catalogs will appear as '** INVALID  SKILL **'."};

// One of the two named catalogs is found, so the warning fills rows 16 to 21 and the question
// stands in row 23.
TEST_F(CatalogPhaseTest, MissingCatalogsAreNamedInTheWarning) {
  add_person("SMITH", header_bytes("John Smith", "0512  "));
  add_catalog("05", {{500, "SELLING"}});
  ASSERT_EQ(run(choose_smith), End::keys_out);
  for (int i = 0; i < 6; ++i) {
    const std::string& expected = warning_rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(text(16 + i, 1, static_cast<int>(expected.size())), expected) << dump();
  }
  EXPECT_EQ(text(23, 10, 37), "Enter your choice (1 or 2): ");
}

// Leaving by choice gives status 0, unlike the 1 of a missing base set, and happens before the
// header or a table is written.
TEST_F(CatalogPhaseTest, AnswerOneEndsTheRun) {
  add_person("SMITH", header_bytes("John Smith", "0512  "));
  add_catalog("05", {{500, "SELLING"}});
  ASSERT_EQ(run(choose_smith + "1"), End::run_ended) << dump();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.DMO")), header_bytes("John Smith", "0512  "));
  EXPECT_FALSE(std::filesystem::exists(on_a("TMP.SKL")));
}

// The blank row 16 shows that the warning was cleared. The found catalog is the sole entry of the
// list and stands marked in row 3.
TEST_F(CatalogPhaseTest, AnswerTwoGoesOnWithTheCatalogsFound) {
  add_person("SMITH", header_bytes("John Smith", "0512  "));
  add_catalog("05", {{500, "SELLING"}});
  ASSERT_EQ(run(choose_smith + "2"), End::keys_out);
  EXPECT_EQ(text(16, 1, 77), std::string(77, ' ')) << dump();
  EXPECT_EQ(text(3, 36, 45), "* Business");
  EXPECT_EQ(text(17, 10, 17), "Continue");
}

// Code 12 leaves the header on Continue, because a missing file has no list entry that could carry
// a mark.
TEST_F(CatalogPhaseTest, AfterAnswerTwoOnlyTheFoundCatalogsAreKept) {
  add_person("SMITH", header_bytes("John Smith", "0512  "));
  add_catalog("05", {{500, "SELLING"}});
  ASSERT_EQ(run(choose_smith + "2C"), End::hub) << dump();
  EXPECT_EQ(catalog_codes_on_disk(), "05    ");
}

// The 19 blanks are the place of the heading "Available Catalogs:", so an empty list warns without
// drawing the catalog box.
TEST_F(CatalogPhaseTest, WithNoCatalogFileTheWarningLeadsToTheBaseSetAlone) {
  add_person("SMITH", header_bytes("John Smith", "07    "));
  ASSERT_EQ(run(choose_smith), End::keys_out);
  EXPECT_EQ(text(17, 1, 55), "         John Smith 's data:  7.SKL, 0.SKL, and  0.SKL.") << dump();
  EXPECT_EQ(text(1, 35, 53), std::string(19, ' '));
}

TEST_F(CatalogPhaseTest, WithNoCatalogFileAnswerTwoBuildsFromTheBaseSet) {
  add_person("SMITH", header_bytes("John Smith", "07    "));
  ASSERT_EQ(run(choose_smith + "2"), End::hub) << dump();
  EXPECT_EQ(catalog_codes_on_disk(), "      ");
}

}  // namespace
}  // namespace vocato::pick::test
