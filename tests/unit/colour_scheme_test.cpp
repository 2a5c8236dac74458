// Reading the colour file of a draw day.
#include "screen/colour_scheme.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/runtime_error.h"
#include "support/read_deadline.h"
#include "support/screen_test.h"

namespace {

// The scheme in the order of the file's lines.
std::array<int, 7> InFileOrder(const ColourScheme& c) {
  // The tests compare this array, so its order ties each field to a line of the file. The case
  // "file order" pins that down with seven different values; in "defaults" 7 and 14 repeat, and a
  // swap of two such fields would go unnoticed.
  return {c.infoText, c.title, c.text, c.numbers, c.frame, c.menuText, c.background};
}

using ColourFile = ScreenTest;

// Only columns 1 to 4 count, and they must form a number to their end: "  12x" gives 12 and " 255
// " gives 255, but "14 " and "7a" give 0. Lines that are missing also give 0.
TEST_F(ColourFile, LinesAreReadByTheirFirstFourCharacters) {
  const struct {
    const char* name;
    const char* content;
    std::array<int, 7> colours;
  } cases[] = {
      {"defaults", " 7\r\n14\r\n 7\r\n14\r\n 4\r\n 7\r\n 0\r\n", {7, 14, 7, 14, 4, 7, 0}},
      {"file order", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", {1, 2, 3, 4, 5, 6, 7}},
      {"LF only, no last line end", "16\n15\n 9\n  12\n 3\n+6\n 5", {16, 15, 9, 12, 3, 6, 5}},
      {"trailing blank or letter", "14 \r\n7a\r\n 7\r\n14\r\n 4\r\n 7\r\n 0\r\n", {0, 0, 7, 14, 4, 7, 0}},
      {"fifth character on ignored", "  12x\r\n 255  \r\n 7\r\n14\r\n 4\r\n 7\r\n 0\r\n", {12, 255, 7, 14, 4, 7, 0}},
      {"not a number, empty, blanks", "x\r\n\r\n   \r\n-\r\n 4\r\n 7\r\n 0\r\n", {0, 0, 0, 0, 4, 7, 0}},
      {"only five lines", " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n", {1, 2, 3, 4, 5, 0, 0}},
      {"empty file", "", {0, 0, 0, 0, 0, 0, 0}},
      {"Ctrl-Z ends the file", " 1\r\n 2\r\n\x1A 3\r\n", {1, 2, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scheme for each case, so that colours left from the case before cannot meet the
    // expectation.
    program.screen.colours = ColourScheme{};
    directory.WriteFile("sset.set", c.content);
    LoadColourScheme(program.screen.colours, "sset.set");
    EXPECT_EQ(InFileOrder(program.screen.colours), c.colours);
  }
}

TEST_F(ColourFile, NameIsMatchedWithoutRegardToCase) {
  directory.WriteFile("MSET.SET", "2\r\n");
  LoadColourScheme(program.screen.colours, "mset.set");
  EXPECT_EQ(program.screen.colours.infoText, 2);
}

TEST_F(ColourFile, ValueOutsideAByteIsARangeErrorNamingTheFile) {
  for (const char* value : {"300", "-1", "9999"}) {
    SCOPED_TRACE(value);
    // The bad value stands third, after two good lines, and has at most four characters, so it is
    // read whole.
    directory.WriteFile("mset.set", std::string(" 7\r\n14\r\n") + value + "\r\n14\r\n 4\r\n 7\r\n 0\r\n");
    program.screen.colours = ColourScheme{};
    try {
      LoadColourScheme(program.screen.colours, "mset.set");
      // Without this a load that throws nothing would pass, as the checks stand in the handler.
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kRangeError);
      EXPECT_NE(error.message.find("mset.set"), std::string::npos) << error.message;
      EXPECT_NE(error.message.find(value), std::string::npos) << error.message;
    }
    EXPECT_EQ(InFileOrder(program.screen.colours), InFileOrder(ColourScheme{}));  // nothing half-loaded
  }
}

// A device in place of the colour file is refused at once; seven lines that
// take more than seven lines of 255 characters are refused, naming the file;
// what follows the seventh line is never read.
TEST_F(ColourFile, DevicesAndOversizedFilesAreRefused) {
  // /dev/zero never ends and holds no line end, so reading it for a line would not finish.
  std::filesystem::create_symlink("/dev/zero", "sset.set");
  const struct {
    const char* name;
    int code;
  } cases[] = {{"sset.set", kAccessDenied}, {"mset.set", kRangeError}};
  // The second line alone has 2002 characters, over the 7 x 255 = 1785 allowed. Its first four,
  // "14  ", count as 0, so the range error comes from the length and not from a colour.
  directory.WriteFile("mset.set", std::string(" 7\r\n14") + std::string(2000, ' ') + "\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadDeadline deadline;
    try {
      LoadColourScheme(program.screen.colours, c.name);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, c.code);
      EXPECT_NE(error.message.find(c.name), std::string::npos) << error.message;
    }
  }
  directory.WriteFile("mset.set", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n" + std::string(1 << 20, 'x'));
  LoadColourScheme(program.screen.colours, "mset.set");
  EXPECT_EQ(InFileOrder(program.screen.colours), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ColourFile, MissingFileIsFileNotFound) {
  try {
    LoadColourScheme(program.screen.colours, "sset.set");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }
}

}  // namespace
