/*
 * Checks the name parser with two tables, one of names it must take apart and one of names it must
 * refuse. Each accepted row also carries the joined file name, so parsing and file_name are
 * checked together. Traces name the row that failed.
 */
#include "platform/dos_name.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vocato::platform {
namespace {

struct AcceptedName {
  std::string_view text;
  char drive;
  std::string_view base;
  std::string_view extension;
  std::string_view file_name;
};

TEST(ParseDosName, AcceptsDriveBaseAndExtensionAndKeepsThemInUpperCase) {
  const AcceptedName cases[] = {
      {"A:SMITH.DMO", 'A', "SMITH", "DMO", "SMITH.DMO"},
      {"e:smith.dmo", 'E', "SMITH", "DMO", "SMITH.DMO"},
      {"HELP.DOC", 0, "HELP", "DOC", "HELP.DOC"},
      {"BASESET", 0, "BASESET", "", "BASESET"},
      {"C:0.SKL", 'C', "0", "SKL", "0.SKL"},
      {"12345678.ABC", 0, "12345678", "ABC", "12345678.ABC"},
      {"B:X.A", 'B', "X", "A", "X.A"},
      {"$!#%&'()._-@", 0, "$!#%&'()", "_-@", "$!#%&'()._-@"},
      {"{^}~.{}", 0, "{^}~", "{}", "{^}~.{}"},
      // Names that only begin like a device's are files.
      {"B:CONS.RES", 'B', "CONS", "RES", "CONS.RES"},
      {"COM0.RES", 0, "COM0", "RES", "COM0.RES"},
      {"LPT10", 0, "LPT10", "", "LPT10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const auto name = parse_dos_name(c.text);
    // The lines below read through the optional, so a refused name has to end the test here.
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->drive, c.drive);
    EXPECT_EQ(name->base, c.base);
    EXPECT_EQ(name->extension, c.extension);
    EXPECT_EQ(name->file_name(), c.file_name);
  }
}

TEST(ParseDosName, RefusesWhatIsNotOneFileOfADrive) {
  // AB:X has its colon in third place, so no drive is taken off and the colon is refused as a base
  // character; A: loses its drive and leaves an empty base.
  const std::string_view cases[] = {
      "",
      "A:",
      "A:.DMO",
      "X.",
      "A.B.C",
      "ABCDEFGHI",
      "A.ABCD",
      "F:X",
      "1:X",
      ":X",
      "AB:X",
      "A:B:C",
      "..",
      "A:../X",
      "DIR/X",
      "DIR\\X",
      "A:*.DMO",
      "A?.DMO",
      "A B",
      "A<B",
      "A|B",
      "A\"B",
      "A+B",
      "A=B",
      "\xe9t\xe9",
      "A:X\x7f",
      "A\tB",
      "A,B",
      "A;B",
      "[A]",
      // The devices of DOS, whatever the case and extension.
      "CON",
      "prn.res",
      "B:LPT1.RES",
      "aux",
      "NUL.TXT",
      "com9",
      "CLOCK$",
  };
  for (const auto text : cases) {
    SCOPED_TRACE("name \"" + std::string(text) + "\"");
    EXPECT_FALSE(parse_dos_name(text).has_value());
  }
  // The length is given because a view made from the literal alone would stop at the NUL and hold
  // the valid name A.
  EXPECT_FALSE(parse_dos_name(std::string_view("A\0B", 3)).has_value());
}

}  // namespace
}  // namespace vocato::platform
