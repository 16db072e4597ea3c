/*
 * Runs prepare_home on a scratch tree and reads back what it made. A test first puts in place what
 * a home may already hold, such as settings, files, drive directories or an unfinished copy, then
 * checks what was added and what was left alone. Directories outside the home are brought in
 * through vocato.conf, which prepare_home reads before it touches the program disk or the drives.
 * default_home_directory is tested apart, with environment variables that are put back at the end
 * of a scope.
 */
#include "platform/installation/home_directory.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <set>
#include <stdexcept>

#include "platform/installation/settings.h"
#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;

using testing::read_file;
using testing::write_file;

// A set, because a directory is listed in no fixed order. A missing directory throws here and so
// fails the test.
std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

// A data directory as an installation has it: program-disk files and catalogs.
class PrepareHomeTest : public ::testing::Test {
 protected:
  // home_ is just a path at this point; a test that writes nothing under it starts without a home.
  PrepareHomeTest() : data_(temp_.path() / "share"), home_(temp_.path() / "home") {
    write_file(data_ / "system" / "HELP.DOC", "help text");
    write_file(data_ / "system" / "BASESET", "base set");
    write_file(data_ / "catalogs" / "01.SKL", "catalog one");
    write_file(data_ / "catalogs" / "02.SKL", "catalog two");
  }

  // Declared before data_ and home_ because members are built in this order and both paths derive
  // from it.
  testing::ScratchDirectory temp_;
  fs::path data_;
  fs::path home_;
  const std::vector<SeedFile> seeds_{{"VIDODOZ.CNF", "???  "}};
};

TEST_F(PrepareHomeTest, SeedsAFreshHome) {
  prepare_home(home_, data_, seeds_);

  EXPECT_EQ(read_file(home_ / settings_file_name), default_settings_text());
  EXPECT_EQ(names_in(home_ / "SYSTEM"),
            (std::set<std::string>{"BASESET", "HELP.DOC", "VIDODOZ.CNF"}));
  EXPECT_EQ(read_file(home_ / "SYSTEM" / "HELP.DOC"), "help text");
  EXPECT_EQ(read_file(home_ / "SYSTEM" / "VIDODOZ.CNF"), "???  ");
  for (const char* drive : {"A", "B", "C", "D", "E"}) {
    SCOPED_TRACE(drive);
    EXPECT_EQ(names_in(home_ / drive), (std::set<std::string>{"01.SKL", "02.SKL"}));
    EXPECT_EQ(read_file(home_ / drive / "02.SKL"), "catalog two");
  }
}

TEST_F(PrepareHomeTest, NeverOverwritesAFileThatExists) {
  write_file(home_ / settings_file_name, "spool = MINE.TXT\n");
  write_file(home_ / "SYSTEM" / "HELP.DOC", "my help");
  write_file(home_ / "SYSTEM" / "VIDODOZ.CNF", "CYC  ");
  // An empty drive directory must stay empty: catalogs are copied when prepare_home makes the
  // directory, not whenever they are missing. The program disk is filled file by file instead, so
  // BASESET still arrives beside the user's HELP.DOC.
  fs::create_directories(home_ / "B");
  write_file(home_ / "A" / "01.SKL", "my catalog");

  prepare_home(home_, data_, seeds_);
  // The second run meets the files and directories made by the first and must leave them as they
  // are.
  prepare_home(home_, data_, seeds_);

  EXPECT_EQ(read_file(home_ / settings_file_name), "spool = MINE.TXT\n");
  EXPECT_EQ(read_file(home_ / "SYSTEM" / "HELP.DOC"), "my help");
  EXPECT_EQ(read_file(home_ / "SYSTEM" / "BASESET"), "base set");
  EXPECT_EQ(read_file(home_ / "SYSTEM" / "VIDODOZ.CNF"), "CYC  ");
  EXPECT_EQ(names_in(home_ / "A"), std::set<std::string>{"01.SKL"})
      << "an existing drive is left alone";
  EXPECT_EQ(read_file(home_ / "A" / "01.SKL"), "my catalog");
  EXPECT_TRUE(names_in(home_ / "B").empty());
  EXPECT_EQ(names_in(home_ / "C"), (std::set<std::string>{"01.SKL", "02.SKL"}));
}

TEST_F(PrepareHomeTest, DoesNotCreateADriveDirectoryOutsideTheHome) {
  const fs::path outside = temp_.path() / "mounted";
  // Three kinds of path: an absolute one outside the home, a relative one that climbs out through
  // .., and a nested one inside whose parent directory has to be made as well.
  write_file(home_ / settings_file_name, "drive.B = " + outside.string() +
                                             "\n"
                                             "drive.C = ../beside\n"
                                             "drive.D = disks/D\n");
  prepare_home(home_, data_, seeds_);

  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(temp_.path() / "beside"));
  EXPECT_EQ(names_in(home_ / "disks" / "D"), (std::set<std::string>{"01.SKL", "02.SKL"}));
  // The file does not name drive A, so it keeps its default place and is seeded although B and C
  // are skipped.
  EXPECT_TRUE(fs::exists(home_ / "A" / "01.SKL"));
}

TEST_F(PrepareHomeTest, UsesAProgramDiskOutsideTheHomeAsItIsAndNeverMakesOneUp) {
  const fs::path outside = temp_.path() / "shared-system";
  write_file(home_ / settings_file_name, "system = " + outside.string() + "\n");
  // A missing drive outside the home is passed over, but a missing program disk stops the
  // preparation.
  EXPECT_THROW(prepare_home(home_, data_, seeds_), std::runtime_error);
  EXPECT_FALSE(fs::exists(outside));

  fs::create_directories(outside);
  prepare_home(home_, data_, seeds_);
  EXPECT_TRUE(names_in(outside).empty()) << "a program disk outside the home is not seeded";
  EXPECT_FALSE(fs::exists(home_ / "SYSTEM"));
}

TEST_F(PrepareHomeTest, ACopyLeftByASeedingCutShortMakesWayForAWholeFile) {
  // The leftover bears the name that the new copy of BASESET gets, so seeding overwrites it and
  // the rename takes it away. Its text is shorter than the real one, so a leftover taken for a
  // whole file would show.
  write_file(home_ / "SYSTEM" / ".BASESET.new", "base");
  prepare_home(home_, data_, seeds_);
  EXPECT_EQ(read_file(home_ / "SYSTEM" / "BASESET"), "base set");
  EXPECT_EQ(names_in(home_ / "SYSTEM"),
            (std::set<std::string>{"BASESET", "HELP.DOC", "VIDODOZ.CNF"}));
}

// Sets an environment variable for the length of a test and puts it back.
class ScopedVariable {
 public:
  // The pointer is kept, not the text, so the name must outlive the object; a string literal does.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied into a string because setenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedVariable() {
    // A variable that was unset is removed again, which differs from setting it to an empty text.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would put the old value back a second time, at the wrong moment.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultHomeDirectory, XdgDataHomeWhenAbsoluteElseTheHomeDirectory) {
  // Stays set across the inner blocks, while each block restores XDG_DATA_HOME before the next one
  // sets it.
  const ScopedVariable home("HOME", "/home/someone");
  {
    const ScopedVariable xdg("XDG_DATA_HOME", "/data/here");
    EXPECT_EQ(default_home_directory(), fs::path("/data/here/vocato"));
  }
  {
    const ScopedVariable xdg("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(default_home_directory(), fs::path("/home/someone/.local/share/vocato"));
  }
  {
    // An empty value does not begin with a slash, so it is passed over like a relative one.
    const ScopedVariable xdg("XDG_DATA_HOME", "");
    EXPECT_EQ(default_home_directory(), fs::path("/home/someone/.local/share/vocato"));
  }
}

}  // namespace
}  // namespace vocato::platform
