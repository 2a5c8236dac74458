// Text placement and the colour rule on the scripted console.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/cp437.h"
#include "screen/frame.h"
#include "screen/text.h"
#include "support/screen_test.h"

namespace {

using ScreenText = ScreenTest;

// The start column is 40 minus half the length, rounded down: the eleven characters of " Hauptmenü
// " give 40 - 5 = 35, 63 give 40 - 31 = 9. Cp437 matters here, for in UTF-8 the ü takes two bytes
// and twelve would give 34.
TEST_F(ScreenText, CentredTextStartsAtFortyMinusHalfItsLength) {
  const struct {
    std::string text;
    int column;
  } cases[] = {
      {Cp437(" Hauptmenü "), 35}, {std::string(63, 'x'), 9}, {" Info ", 37}, {"", 40}, {std::string(79, 'y'), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    console.ClearScreen();
    CentreText(program.screen, 6, 3, c.text);
    EXPECT_EQ(TextAt(c.column, 6, static_cast<int>(c.text.size())), c.text);
    // A text that starts in column 1 has no left neighbour to look at.
    if (c.column > 1) {
      EXPECT_EQ(TextAt(c.column - 1, 6, 1), " ");
    }
  }
}

// A foreground above 15 blinks and shows its low four bits: 14 + 64 = 78 blinks in 78 & 15 = 14.
// The background keeps three bits, so 15 becomes 7 and 9 becomes 1.
TEST_F(ScreenText, ForegroundAboveFifteenBlinksAndBackgroundTakesLowThreeBits) {
  const struct {
    int foreground, background;
    CellColour shown;
  } cases[] = {
      {16, 0, {0, 0, true}},        // the colour setup's blinking black
      {14, 1, {14, 1, false}},      // a plain colour
      {14 + 64, 2, {14, 2, true}},  // an input field being edited
      {128 + 4, 15, {4, 7, true}},  // no bright backgrounds
      {255, 9, {15, 1, true}},      // the largest byte
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.foreground);
    // The background is state of the console and must be set before the write, which passes just
    // the foreground.
    console.SetBackground(c.background);
    WriteAt(program.screen, 10, 10, c.foreground, "A");
    EXPECT_EQ(ColourAt(10, 10), c.shown);
  }
}

// The width is a minimum: 123456 in width 5 comes out with its six digits.
TEST(RightAligned, PadsWithLeadingBlanksAndNeverCuts) {
  const struct {
    long long value;
    int width;
    const char* text;
  } cases[] = {{7, 5, "    7"}, {2917, 5, " 2917"}, {12345, 5, "12345"}, {123456, 5, "123456"}, {0, 2, " 0"}};
  for (const auto& c : cases) EXPECT_EQ(RightAligned(c.value, c.width), c.text);
}

// The sign has to be taken from the cents, since -5 / 100 is 0 and would lose it. The smallest
// long long is there because its magnitude does not fit the type, so a plain negation would
// overflow.
TEST(EuroAmount, WritesCentsAsEuroWithGroupedThousandsAndADecimalComma) {
  const struct {
    long long cents;
    const char* text;
  } cases[] = {{0, "0,00"},
               {5, "0,05"},
               {40, "0,40"},
               {1240, "12,40"},
               {99999, "999,99"},
               {100000, "1.000,00"},
               {123456789, "1.234.567,89"},
               {-5, "-0,05"},
               {-100000, "-1.000,00"},
               {std::numeric_limits<long long>::min(), "-92.233.720.368.547.758,08"}};
  for (const auto& c : cases) EXPECT_EQ(EuroAmount(c.cents), c.text) << c.cents;
}

// The dots count from the right, and the sign takes no part in the grouping: -1234 gives "-1.234".
TEST(Grouped, GroupsThousandsByDots) {
  const struct {
    long long value;
    const char* text;
  } cases[] = {{0, "0"},          {999, "999"},
               {1000, "1.000"},   {1234567, "1.234.567"},
               {-1234, "-1.234"}, {std::numeric_limits<long long>::min(), "-9.223.372.036.854.775.808"}};
  for (const auto& c : cases) EXPECT_EQ(Grouped(c.value), c.text) << c.value;
}

// The three dots count towards the width. The path has 20 characters, so width 19 leaves the dots
// and its last 16; width 3 leaves the dots alone.
TEST(CutFromLeft, KeepsWhatFitsAndCutsLongTextFromTheLeft) {
  const struct {
    const char* text;
    int width;
    const char* result;
  } cases[] = {
      {"\\LOTTO\\NORMAL\\ABC.Z6", 20, "\\LOTTO\\NORMAL\\ABC.Z6"},  // exactly fits
      {"\\LOTTO\\NORMAL\\ABC.Z6", 19, "...TO\\NORMAL\\ABC.Z6"},
      {"abcdefgh", 3, "..."},
      {"", 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CutFromLeft(c.text, c.width), c.result) << c.text << " " << c.width;
}

TEST_F(ScreenText, InfoLinesBlankTheInnerRowsAndLeaveForegroundSeven) {
  // The X in each cell shows which columns get blanked: 2 to 79 are, 1 and 80 are not.
  for (int row : {22, 23}) WriteAt(program.screen, 1, row, 2, std::string(80, 'X'));
  console.SetBackground(5);
  ShowInfoLines(program.screen, 11, " Esc = Ende ", "abc");
  for (int row : {22, 23}) {
    EXPECT_EQ(TextAt(1, row, 1), "X");
    EXPECT_EQ(TextAt(80, row, 1), "X");
    EXPECT_EQ(ColourAt(2, row), (CellColour{11, 5, false}));
  }
  // Twelve characters start in column 40 - 6 = 34, so 32 blanks stand before them from column 2
  // and 34 after them up to column 79.
  EXPECT_EQ(TextAt(2, 22, 78), std::string(32, ' ') + " Esc = Ende " + std::string(34, ' '));
  EXPECT_EQ(TextAt(39, 23, 3), "abc");
  EXPECT_EQ(ColourAt(39, 23), (CellColour{11, 5, false}));
  EXPECT_EQ(console.Foreground(), 7);
  EXPECT_FALSE(console.Blinking());
}

TEST_F(ScreenText, BoxDrawsItsEdgesAndLeavesTheInsideAlone) {
  // The dots make an overwritten cell visible, inside the box as well as around it.
  for (int row = 1; row <= 10; ++row) WriteAt(program.screen, 1, row, 7, std::string(30, '.'));
  DrawBox(program.screen, {.left = 3, .right = 8, .top = 2, .bottom = 5}, 4, 1);
  const char* expected[] = {
      "..............",  //
      "..\xC9\xCD\xCD\xCD\xCD\xBB......",
      "..\xBA....\xBA......",
      "..\xBA....\xBA......",
      "..\xC8\xCD\xCD\xCD\xCD\xBC......",
      "..............",
  };
  // Left 3 and right 8 are the columns of the corners themselves, which leaves four edge
  // characters between them.
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(TextAt(1, row, 14), expected[row - 1]) << "row " << row;
  EXPECT_EQ(ColourAt(3, 2), (CellColour{4, 1, false}));
  EXPECT_EQ(ColourAt(4, 3), (CellColour{7, 0, false}));  // inside: untouched

  DrawBox(program.screen, {.left = 20, .right = 21, .top = 2, .bottom = 3}, 4, 0);  // the narrowest box: corners only
  EXPECT_EQ(TextAt(20, 2, 3), "\xC9\xBB.");
  EXPECT_EQ(TextAt(20, 3, 3), "\xC8\xBC.");
}

}  // namespace
