// The colour setup on the scripted console: stepping each colour with its
// wrap-around, the defaults, the screen in the new colours, and the bytes of
// the saved colour file.
#include "stats/colour_setup.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/cp437.h"
#include "screen/colour_scheme.h"
#include "screen/menu.h"
#include "support/screen_test.h"

namespace {

// Drives ColourSetup with typed keys and checks what it leaves in program.screen.colours, on the
// screen and in the two colour files. Run adds Esc to the keys, so the setup returns and its
// result can be read from next; the screen test types no Esc and looks at the screen while the
// setup still waits for a key. InFileOrder turns a scheme into an array, so that two schemes
// compare in one step and in the order the file is written.
constexpr char kEsc[] = "\x1B";
constexpr char kTitle[] = " Farbeinstellungen ";

// The scheme in the line order of the colour file.
std::array<int, 7> InFileOrder(const ColourScheme& c) {
  // The members stand in another order in ColourScheme itself (infoText, text, numbers, frame,
  // background, title, menuText), so the brace lists below must not be read in this order.
  return {c.infoText, c.title, c.text, c.numbers, c.frame, c.menuText, c.background};
}

class ColourSetupScreen : public ScreenTest {
 protected:
  // Runs the setup with the keys and Esc; false when it did not return by itself.
  bool Run(const std::string& keys) {
    backend.Type(keys + kEsc);
    // kLeave is a marker: a kStay seen afterwards can only have come from ColourSetup.
    next = MenuNext::kLeave;
    return !RunUntilScriptEnd([&] { next = ColourSetup(program, kTitle); });
  }
  MenuNext next{};  // what the statistics menu does after the setup returned
};

// A step adds one to a byte and wraps only from the exact top value, 16 for the text colours and 7
// for the background. So 14 goes 15, 16, 0 in three presses, while 20 lies past the top and goes
// on to 21, and 250 reaches 0 only after six presses, where the byte overflows.
TEST_F(ColourSetupScreen, EachKeyStepsItsColourAndWrapsAround) {
  const struct {
    const char* name;
    char key;
    std::uint8_t ColourScheme::*colour;
    int start, presses, expected;
  } cases[] = {
      {"frame: seventeen steps come back", '1', &ColourScheme::frame, 4, 17, 4},
      {"frame reaches 16, blinking black", '1', &ColourScheme::frame, 4, 12, 16},
      {"frame: 16 wraps to 0", '1', &ColourScheme::frame, 16, 1, 0},
      {"numbers", '2', &ColourScheme::numbers, 14, 3, 0},
      {"text", '3', &ColourScheme::text, 7, 2, 9},
      {"info text", '4', &ColourScheme::infoText, 7, 10, 0},
      {"title", '5', &ColourScheme::title, 14, 1, 15},
      {"menu text", '6', &ColourScheme::menuText, 0, 17, 0},
      {"background: eight steps come back", '7', &ColourScheme::background, 0, 8, 0},
      {"background: 7 wraps to 0", '7', &ColourScheme::background, 6, 2, 0},
      {"a value from an edited file counts on", '3', &ColourScheme::text, 20, 1, 21},
      {"and wraps from 255 to 0", '2', &ColourScheme::numbers, 250, 6, 0},
      {"a background above 7 as well", '7', &ColourScheme::background, 254, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    program.screen.colours = ColourScheme{};
    program.screen.colours.*c.colour = static_cast<std::uint8_t>(c.start);
    // The expected scheme is a copy with one member changed, so a key that also moves another
    // colour fails.
    ColourScheme expected = program.screen.colours;
    expected.*c.colour = static_cast<std::uint8_t>(c.expected);
    ASSERT_TRUE(Run(std::string(static_cast<std::size_t>(c.presses), c.key)));
    EXPECT_EQ(InFileOrder(program.screen.colours), InFileOrder(expected));
    EXPECT_EQ(next, MenuNext::kStay);
  }
}

TEST_F(ColourSetupScreen, KeyEightRestoresTheDefaults) {
  program.screen.colours = {1, 2, 3, 4, 5, 6, 16};
  ASSERT_TRUE(Run("8"));
  // The defaults are written out as numbers in file order, so the check does not lean on
  // ColourScheme{}.
  EXPECT_EQ(InFileOrder(program.screen.colours), (std::array<int, 7>{7, 14, 7, 14, 4, 7, 0}));
}

TEST_F(ColourSetupScreen, TheScreenShowsTheColoursAtOnce) {
  UseDrawDay(Day::kSaturday);
  // Without Esc the script ends inside the setup, which leaves the redrawn screen standing for the
  // checks.
  backend.Type("17");  // frame 4 -> 5, background 0 -> 1; the keys run out on the redrawn screen
  ASSERT_TRUE(RunUntilScriptEnd([&] { ColourSetup(program, kTitle); }));
  const int background = 1;
  EXPECT_EQ(TextAt(1, 1, 1), "\xC9");
  EXPECT_EQ(ColourAt(1, 1), (CellColour{5, background, false}));
  EXPECT_EQ(ColourAt(10, 21), (CellColour{5, background, false}));  // separator
  EXPECT_EQ(TextAt(31, 5, 19), kTitle);
  EXPECT_EQ(ColourAt(31, 5), (CellColour{14, background, false}));
  EXPECT_EQ(TextAt(33, 4, 14), "Samstags Lotto");
  const std::array<const char*, 9> entries = {
      "1. Rahmenfarbe einstellen            ", "2. Zahlenfarbe einstellen            ",
      "3. Textfarbe einstellen              ", "4. Info Textfarbe einstellen         ",
      "5. Titelfarbe einstellen             ", "6. Menü-Textfarbe einstellen         ",
      "7. Hintergrund Farbe einstellen      ", "8. Original Konfiguration einstellen ",
      "9. Jetztige Konfiguration speichern  ",
  };
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i + 1);
    // The entries are UTF-8 here and CP437 on the screen, where the ü of entry 6 is one byte;
    // without the conversion the 37 columns would not match.
    EXPECT_EQ(TextAt(22, 8 + i, 37), Cp437(Utf8Text(entries[static_cast<std::size_t>(i)])));
    EXPECT_EQ(ColourAt(22, 8 + i), (CellColour{7, background, false}));
  }
  const std::string preview = "An diesem Text sehen Sie welche Farbe Sie als Textfarbe einstellen";
  EXPECT_EQ(TextAt(7, 18, 66), preview);
  EXPECT_EQ(ColourAt(7, 18), (CellColour{7, background, false}));
  EXPECT_EQ(TextAt(9, 22, 63), " Bitte stellen Sie die Farben ein die Ihnen am besten gefallen ");
  EXPECT_EQ(TextAt(34, 23, 12), " Esc = Ende ");
  EXPECT_EQ(ColourAt(9, 22), (CellColour{7, background, false}));
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(ColourSetupScreen, OtherKeysBeep) {
  ASSERT_TRUE(Run("0ax"));
  EXPECT_EQ(backend.beeps, 3);
}

// Saturday's colours go to sset.set and Wednesday's to mset.set, one number a line, right-aligned
// in two columns. The second case shows the reordering: title 12 is sixth in the brace list but
// second in the file.
TEST_F(ColourSetupScreen, KeyNineWritesTheDaysFileInFileOrder) {
  const struct {
    const char* name;
    Day day;
    std::string keys;
    ColourScheme colours;
    const char* written;
    const char* untouched;
    std::string bytes;
  } cases[] = {
      {"defaults, Saturday",
       Day::kSaturday,
       "89",
       {1, 2, 3, 4, 5, 6, 7},
       "sset.set",
       "mset.set",
       " 7\r\n14\r\n 7\r\n14\r\n 4\r\n 7\r\n 0\r\n"},
      {"own colours, Wednesday",
       Day::kWednesday,
       "9",
       // infoText, text, numbers, frame, background, title, menuText
       {1, 2, 3, 16, 7, 12, 9},
       "mset.set",
       "sset.set",
       " 1\r\n12\r\n 2\r\n 3\r\n16\r\n 9\r\n 7\r\n"},
      {"a value of three digits stands whole",
       Day::kSaturday,
       "9",
       {200, 7, 14, 4, 0, 14, 7},
       "sset.set",
       "mset.set",
       "200\r\n14\r\n 7\r\n14\r\n 4\r\n 7\r\n 0\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old content is longer than seven lines, so a save that does not cut the file would leave
    // its tail behind.
    const std::string old = "99\r\n99\r\n99\r\n99\r\n99\r\n99\r\n99\r\n99\r\nlonger than the new file\r\n";
    directory.WriteFile("sset.set", old);
    directory.WriteFile("mset.set", old);
    UseDrawDay(c.day);
    program.screen.colours = c.colours;
    ASSERT_TRUE(Run(c.keys));
    EXPECT_EQ(directory.ReadFile(c.written), c.bytes);
    EXPECT_EQ(directory.ReadFile(c.untouched), old);
    // Loading the file brings the same colours back.
    const ColourScheme saved = program.screen.colours;
    // Resetting first keeps the colours still in memory from passing as loaded ones.
    program.screen.colours = ColourScheme{};
    LoadColourScheme(program.screen.colours, c.written);
    EXPECT_EQ(InFileOrder(program.screen.colours), InFileOrder(saved));
  }
}

TEST_F(ColourSetupScreen, WithoutKeyNineNoFileIsWritten) {
  UseDrawDay(Day::kSaturday);
  directory.WriteFile("sset.set", " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 7\r\n");
  ASSERT_TRUE(Run("8123"));
  EXPECT_EQ(directory.ReadFile("sset.set"), " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 7\r\n");
  // The name is in upper case because that is how a newly made file is named.
  EXPECT_FALSE(std::filesystem::exists(directory.Path() / "MSET.SET"));
}

}  // namespace
