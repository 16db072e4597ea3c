// The working skill table taken from the copy kept at the last build, and
// built again whenever its sources or the kept copy differ.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "pick/test_support/pick_fixture.h"
#include "platform/durability.h"
#include "platform/test_support/step_faults.h"

namespace vocato::pick::test {
namespace {

namespace fs = std::filesystem;
using vocato::testing::read_file;
using vocato::testing::write_file;

const std::string choose_smith = "S<Enter>C";

// The kept file's layout as its writer makes it: 8 bytes of magic, then the
// sources' fingerprint, the table's and the index's lengths and their hash,
// 8 bytes each, then the table.
constexpr std::size_t fingerprint_at = 8;
constexpr std::size_t table_at = 40;

void flip_byte(const fs::path& file, std::size_t at) {
  std::string bytes = read_file(file);
  ASSERT_LT(at, bytes.size()) << file;
  bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
  write_file(file, bytes);
}

// The person SMITH with catalog 05 chosen, the base set and two user skills.
class KeptTableTest : public PickTest {
 protected:
  KeptTableTest() {
    add_base_set({{9, "WELDING"}, {10, "PLUMBING"}, {11, "BUDGETING"}});
    add_catalog("05", {{502, "BUDGETING"}, {503, "ZONING"}});
    add_catalog("06", {{601, "SAILING"}});
    add_person("SMITH", header_bytes("John Smith", "05    "));
    write_file(on_a("SMITH.CAT"), skill_bytes({{1, "MY SKILL"}, {2, "YOURS"}}) +
                                      std::string(std::size_t{8} * 22, ' '));
  }

  fs::path kept() const { return on_a(std::string(platform::kept_skill_table_name)); }

  // TMP.SKL and SKILL.TBL after a run of CVPICK that chooses SMITH.
  std::string working_files() {
    EXPECT_EQ(run(choose_smith), End::hub) << dump();
    return read_file(on_a("TMP.SKL")) + "|" + read_file(on_a("SKILL.TBL"));
  }

  // The working files a build from the sources as they are now gives.
  std::string fresh_build() {
    const fs::path aside = on_a("kept.aside");
    fs::rename(kept(), aside);
    std::string built = working_files();
    fs::rename(aside, kept());
    return built;
  }

  ino_t kept_inode() const {
    struct stat info {};
    return ::stat(kept().c_str(), &info) == 0 ? info.st_ino : 0;
  }

  // The kept table held open, so that its inode stays taken even when the
  // file is removed: a new kept table then never gets the same number.
  class HeldFile {
   public:
    explicit HeldFile(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() {
      if (fd_ >= 0) ::close(fd_);
    }
    ino_t inode() const {
      struct stat info {};
      return ::fstat(fd_, &info) == 0 ? info.st_ino : 0;
    }

   private:
    int fd_;
  };
};

// Where a case changes files: drive A, the program disk and the kept table.
struct Places {
  fs::path a;
  fs::path system;
  fs::path kept;
};

struct ChangeCase {
  const char* label;
  std::function<void(const Places&)> change;
  bool rebuilt;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const ChangeCase& c, std::ostream* out) {
  *out << c.label;
}

class KeptTableChange : public KeptTableTest, public ::testing::WithParamInterface<ChangeCase> {};

// The table of the last build is used again only when its sources are byte
// for byte the same and the kept copy is whole; either way the working
// files are those a build from today's sources makes.
TEST_P(KeptTableChange, GivesTheFilesOfAFreshBuild) {
  const ChangeCase& c = GetParam();
  const std::string first = working_files();
  ASSERT_TRUE(fs::exists(kept()));
  const HeldFile kept_before(kept());
  c.change({machine.drive_dir('A'), machine.drive_dir(0), kept()});

  const std::string next = working_files();
  EXPECT_EQ(kept_inode() != kept_before.inode(), c.rebuilt) << "the kept table was replaced";
  EXPECT_EQ(next, fresh_build());
  if (!c.rebuilt) {
    EXPECT_EQ(next, first);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, KeptTableChange,
    ::testing::Values(
        ChangeCase{"nothing_changed", [](const Places&) {}, false},
        ChangeCase{"working_files_deleted_by_the_hub",
                   [](const Places& p) {
                     fs::remove(p.a / "TMP.SKL");
                     fs::remove(p.a / "SKILL.TBL");
                   },
                   false},
        ChangeCase{"a_byte_of_the_chosen_catalog",
                   [](const Places& p) { flip_byte(p.a / "05.SKL", 30); }, true},
        ChangeCase{"a_byte_of_the_base_set",
                   [](const Places& p) { flip_byte(p.system / "BASESET", 0); }, true},
        ChangeCase{"a_byte_of_the_user_catalog",
                   [](const Places& p) { flip_byte(p.a / "SMITH.CAT", 25); }, true},
        ChangeCase{"another_catalog_chosen",
                   [](const Places& p) {
                     write_file(p.a / "SMITH.DMO", header_bytes("John Smith", "0506  "));
                   },
                   true},
        ChangeCase{"a_damaged_fingerprint",
                   [](const Places& p) { flip_byte(p.kept, fingerprint_at); }, true},
        ChangeCase{"a_damaged_kept_table", [](const Places& p) { flip_byte(p.kept, table_at + 3); },
                   true},
        ChangeCase{"a_kept_table_cut_short",
                   [](const Places& p) { fs::resize_file(p.kept, fs::file_size(p.kept) - 4); },
                   true},
        ChangeCase{"no_kept_table", [](const Places& p) { fs::remove(p.kept); }, true}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

TEST_F(KeptTableTest, AHeaderWhoseCatalogsDidNotChangeIsNotWrittenAgain) {
  struct stat before {};
  ASSERT_EQ(::stat(on_a("SMITH.DMO").c_str(), &before), 0);
  for (int k = 0; k < 2; ++k) ASSERT_EQ(run(choose_smith), End::hub) << dump();
  struct stat after {};
  ASSERT_EQ(::stat(on_a("SMITH.DMO").c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino) << "the same catalogs leave the file as it was";
}

// A kill at any step of CVPICK, with or without a kept table, loses none of
// the person's files, and the next run leaves the working files right.
TEST_F(KeptTableTest, AKillAtAnyStepLosesNothingAndTheNextRunIsRight) {
  const std::string expected = working_files();
  const std::string header = read_file(on_a("SMITH.DMO"));
  const std::string catalog = read_file(on_a("SMITH.CAT"));
  for (const bool kept_before : {false, true}) {
    bool finished = false;
    for (int kill_at = 1; !finished; ++kill_at) {
      SCOPED_TRACE(
          (kept_before ? "kept table, killed at step " : "no kept table, killed at step ") +
          std::to_string(kill_at));
      if (!kept_before) fs::remove(kept());
      ASSERT_EQ(fs::exists(kept()), kept_before);
      const auto end =
          platform::test::run_killed_at(*machine.drives, kill_at, [&](platform::Drives&) {
            if (run(choose_smith) != End::hub)
              throw std::runtime_error("CVPICK did not reach the hub");
          });
      ASSERT_NE(end, platform::test::ChildEnd::failed);
      finished = end == platform::test::ChildEnd::finished;
      EXPECT_EQ(read_file(on_a("SMITH.DMO")), header);
      EXPECT_EQ(read_file(on_a("SMITH.CAT")), catalog);
      EXPECT_EQ(working_files(), expected);
      EXPECT_EQ(read_file(on_a("SMITH.DMO")), header);
      ASSERT_LT(kill_at, 500) << "the run never finished";
    }
  }
}

}  // namespace
}  // namespace vocato::pick::test
