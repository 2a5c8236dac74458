// The whole program on the scripted console: start screen, draw-day menu,
// main menu of each day, credit screen and the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "shell/credit_screen.h"
#include "shell/start_up.h"
#include "support/screen_test.h"

namespace {

// Tests the whole program from the first screen to the last by typing a key script and reading the
// emulated screen afterwards. The Shell fixture writes small archives and colour files, RunProgram
// plays the keys, and the Expect helpers compare cells, colours and cursor with what a screen must
// show. A run normally stops where the program waits for a key that the script no longer has, so
// the length of the script decides which screen is examined. The screen and the program object are
// members of the fixture, so a second run within one test starts from what the first one left.
constexpr char kEsc[] = "\x1B";
// Its offsets are used by ExpectStatusLine: the left word fills 0 to 16 and the right one starts
// at 45. Centred in 80 columns the text begins at column 9, so the right word lands on column 54.
const std::string kStatusText = "Samstagsziehungen                            Mittwochsziehungen";

// One archive line: "*", six numbers and ZZ in two characters each, "*".
std::string DrawLine(const std::array<int, 7>& numbers) {
  std::string line = "*";
  for (int n : numbers) {
    // Two digits and the terminating null; a number above 99 would be cut short. {1, 8, 20, 30,
    // 40, 49, 9} becomes "* 1 820304049 9*" and a line end.
    char field[3];
    std::snprintf(field, sizeof field, "%2d", n);
    line += field;
  }
  return line + "*\r\n";
}

// A colour file with the values in its line order: infoText, title, text,
// numbers, frame, menuText, background.
std::string ColourFile(const std::array<int, 7>& values) {
  std::string file;
  for (int v : values) {
    char line[8];
    std::snprintf(line, sizeof line, "%2d\r\n", v);
    file += line;
  }
  return file;
}

// kDefaults and kSaturdayColours are filled by position, so the member order has to stay the line
// order of the colour file.
struct Colours {
  int infoText, title, text, numbers, frame, menuText, background;
};
constexpr Colours kDefaults{7, 14, 7, 14, 4, 7, 0};
// Saturday's own colours; menuText 16 is blinking black.
constexpr Colours kSaturdayColours{2, 3, 5, 6, 1, 16, 4};

class Shell : public ScreenTest {
 protected:
  // Saturday gets three draws and Wednesday four, so that swapped counts or a wrongly loaded
  // archive show up. ExpectStatusLine has these two counts built in and fails for a test that
  // replaces an archive by one of another length.
  void SetUp() override {
    directory.WriteFile("szahlen.dat", DrawLine({1, 2, 3, 4, 5, 6, 7}) + DrawLine({1, 8, 9, 10, 11, 12, 0}) +
                                           DrawLine({1, 8, 20, 30, 40, 49, 9}));
    directory.WriteFile("mzahlen.dat", DrawLine({5, 6, 7, 8, 9, 10, 11}) + DrawLine({11, 12, 13, 14, 15, 16, 17}) +
                                           DrawLine({5, 16, 27, 38, 41, 42, 43}) + DrawLine({1, 2, 3, 5, 44, 45, 46}));
    // The seven Saturday values all differ from each other, so two colours mixed up by the loader
    // or a screen cannot go unnoticed.
    const Colours& s = kSaturdayColours;
    directory.WriteFile("sset.set",
                        ColourFile({s.infoText, s.title, s.text, s.numbers, s.frame, s.menuText, s.background}));
    // The same values as kDefaults; the Wednesday case and the checks after choosing Wednesday
    // rely on this.
    directory.WriteFile("mset.set", ColourFile({7, 14, 7, 14, 4, 7, 0}));
  }

  // Runs the program with the keys until they run out; true when it ended by itself.
  bool RunProgram(const std::string& keys) {
    backend.Type(keys);
    // RunUntilScriptEnd gives true when the keys ran out, hence the negation. A RuntimeError of
    // the program passes through to the test, which can then still look at the screen.
    return !RunUntilScriptEnd([&] { RunKugelfix(program); });
  }

  // The colours a cell shows for a foreground and background value.
  CellColour Shown(int fg, int bg) const { return {fg & 15, bg & 7, fg > 15}; }

  // The double frame with separators on rows 3, 5 and 21.
  void ExpectStandardFrame(const Colours& c) {
    // 78 line characters and the two corners or edges make up the full width of 80.
    const std::string doubleLine(78, '\xCD'), singleLine(78, '\xC4');
    EXPECT_EQ(TextAt(1, 1, 80), '\xC9' + doubleLine + '\xBB');
    EXPECT_EQ(TextAt(1, 24, 80), '\xC8' + doubleLine + '\xBC');
    for (int row = 2; row <= 23; ++row) {
      SCOPED_TRACE(row);
      const bool separator = row == 3 || row == 5 || row == 21;
      EXPECT_EQ(TextAt(1, row, 1), separator ? "\xC7" : "\xBA");
      EXPECT_EQ(TextAt(80, row, 1), separator ? "\xB6" : "\xBA");
      // Only the ends of a separator are compared here, because row 5 carries the menu title and
      // row 21 the word Info; row 3 is plain and is compared in full below.
      if (separator) {
        EXPECT_EQ(TextAt(2, row, 1), "\xC4");
        EXPECT_EQ(TextAt(79, row, 1), "\xC4");
      }
    }
    EXPECT_EQ(TextAt(2, 3, 78), singleLine);
    EXPECT_EQ(TextAt(1, 25, 80), std::string(80, ' '));
    EXPECT_EQ(TextAt(37, 21, 6), " Info ");
    EXPECT_EQ(ColourAt(1, 1), Shown(c.frame, c.background));
    EXPECT_EQ(ColourAt(80, 24), Shown(c.frame, c.background));
    EXPECT_EQ(ColourAt(2, 21), Shown(c.frame, c.background));
    EXPECT_EQ(ColourAt(38, 21), Shown(c.title, c.background));
    // Row 12 lies between the entry rows of both menus, so the cell is blank in each and still
    // carries the frame colour.
    EXPECT_EQ(ColourAt(40, 12), Shown(c.frame, c.background));  // an empty cell of the work area
  }

  // Row 4: both counts right-aligned in 5, the centred text, the caption at 33.
  void ExpectStatusLine(const Colours& c, const std::string& caption) {
    EXPECT_EQ(TextAt(3, 4, 5), "    3");
    EXPECT_EQ(TextAt(73, 4, 5), "    4");
    // The counts are right-aligned, so their single digit stands in the last column of each field:
    // 3 to 7 on the left, 73 to 77 on the right.
    EXPECT_EQ(ColourAt(7, 4), Shown(c.numbers, c.background));
    EXPECT_EQ(ColourAt(77, 4), Shown(c.numbers, c.background));
    EXPECT_EQ(TextAt(9, 4, 17), kStatusText.substr(0, 17));
    EXPECT_EQ(TextAt(54, 4, 18), kStatusText.substr(45));
    EXPECT_EQ(ColourAt(9, 4), Shown(c.infoText, c.background));
    EXPECT_EQ(ColourAt(71, 4), Shown(c.infoText, c.background));
    // The caption sits in the gap between the two words and is compared with its padding, so
    // remains of a longer caption would be found. "Samstags Lotto" has 14 characters and gets 3
    // blanks; a caption may not exceed 17, or the unsigned subtraction wraps around.
    EXPECT_EQ(TextAt(33, 4, 17), caption + std::string(17 - caption.size(), ' '));
    EXPECT_EQ(ColourAt(33, 4), Shown(c.title, c.background));
  }

  void ExpectMenu(const Colours& c, const std::string& title, const std::vector<std::pair<int, std::string>>& entries) {
    // The screen holds one CP437 byte per cell while the source text is UTF-8, where ü takes two
    // bytes. The title is converted here; the entries are compared as they come, so an entry with
    // umlauts must be converted by the caller.
    ExpectCentred(5, Cp437(Utf8Text(title)), Shown(c.title, c.background));
    ExpectCentred(22, " Bitte eine Auswahl treffen ", Shown(c.infoText, c.background));
    ExpectCentred(23, " Esc = Ende ", Shown(c.infoText, c.background));
    for (const auto& [row, text] : entries) ExpectCentred(row, text, Shown(c.menuText, c.background));
  }

  void ExpectDrawDayMenu() {
    ExpectStandardFrame(kDefaults);
    // No day is chosen in this menu, so the caption field must be blank.
    ExpectStatusLine(kDefaults, "");
    ExpectMenu(kDefaults, " Vorauswahl - Menü ",
               {{9, " 1.  L o t t o    a m    S a m s t a g    "},
                {13, " 2.  L o t t o    a m    M i t t w o c h  "},
                {17, " 3.  B e d i e n u n g s a n l e i t u n g"}});
  }

  void ExpectEndScreen() {
    EXPECT_EQ(TextAt(32, 1, 17), " Kugelfix Ende ! ");
    EXPECT_EQ(ColourAt(32, 1), (CellColour{7, 0, false}));
    EXPECT_EQ(TextAt(1, 1, 31), std::string(31, ' '));
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(TextAt(1, row, 80), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(console.CursorRow(), 20);
    EXPECT_TRUE(console.Screen().cursorVisible);
  }

  // The credit screen: pieces of 13, 17, 13 and 17 characters on rows 1, 3, 4, 5 in yellow on black.
  bool CreditScreenShown() const {
    auto length = [&](int row) {
      const std::string text = TextAt(1, row, 80);
      // On a blank row the search gives npos, and adding 1 wraps it to 0, which is the length
      // wanted for row 2.
      return static_cast<int>(text.find_last_not_of(' ') + 1);
    };
    // Gives a result instead of raising a failure, because some tests need to know that the screen
    // is absent. It compares the lengths, not the text itself.
    return length(1) == 13 && length(2) == 0 && length(3) == 17 && length(4) == 13 && length(5) == 17 &&
           ColourAt(1, 1) == CellColour{14, 0, false} && TextAt(1, 1, 1) != " ";
  }
};

TEST_F(Shell, StartScreenCountsBothArchivesAndWaitsForAKey) {
  EXPECT_FALSE(RunProgram(""));
  EXPECT_EQ(program.saturdayDrawCount, 3);
  EXPECT_EQ(program.wednesdayDrawCount, 4);
  // At this point the archives are only counted; the draws are loaded after a day has been chosen.
  EXPECT_EQ(program.drawCount, 0);
  EXPECT_EQ(TextAt(1, 1, 1), "\xC9");
  EXPECT_EQ(TextAt(80, 24, 1), "\xBC");
  EXPECT_EQ(ColourAt(1, 1), (CellColour{4, 0, false}));
  // The row is read from column 2 to leave out the frame. The title is cut out between its blanks
  // and then checked for being centred, so only its beginning is fixed, not its length.
  const std::string titleRow = TextAt(2, 2, 78);
  const std::size_t first = titleRow.find_first_not_of(' '), last = titleRow.find_last_not_of(' ');
  // A blank row would give npos, and the substr below would throw instead of reporting a plain
  // failure.
  ASSERT_NE(first, std::string::npos);
  ExpectCentred(2, titleRow.substr(first, last - first + 1), (CellColour{14, 0, false}));
  EXPECT_EQ(titleRow.substr(first, 8), "Kugelfix");
  ExpectCentred(4, "Kugelfix ist ein Programm zur Ermittlung und Auswertung der Lottozahlen", {7, 0, false});
  ExpectCentred(5, Cp437("für Normal-Lotto und Vollsystem ohne Bankzahlen sowie Vew-System"), {7, 0, false});
  ExpectCentred(23, "Taste  =  Weiter", {14, 0, false});
  EXPECT_FALSE(console.Screen().cursorVisible);
}

TEST_F(Shell, EscOnTheStartScreenEndsAtOnce) {
  EXPECT_TRUE(RunProgram(kEsc));
  ExpectEndScreen();
}

TEST_F(Shell, MissingArchiveStopsWhileTheStartScreenIsShown) {
  for (const char* name : {"szahlen.dat", "mzahlen.dat"}) {
    SCOPED_TRACE(name);
    std::filesystem::rename(directory.Path() / name, directory.Path() / "moved");
    try {
      RunProgram(" ");
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kFileNotFound);
    }
    EXPECT_EQ(backend.KeysLeft(), 1u);  // no key was read
    ExpectCentred(23, "Taste  =  Weiter", {14, 0, false});
    // The file gets its name back so that the second pass misses only the other archive.
    std::filesystem::rename(directory.Path() / "moved", directory.Path() / name);
    // Takes out the unread space, otherwise the next pass would find two keys left instead of one.
    backend.NextKey();
  }
}

TEST_F(Shell, ArchiveOfTooManyLinesStopsOnlyWhenItsDayIsLoaded) {
  std::string lines;
  // More lines than 16 bits can count. The count must stop at 65535; one that wrapped around would
  // show 70000 - 65536 = 4464.
  for (int i = 0; i < 70000; ++i) lines += DrawLine({1, 2, 3, 4, 5, 6, 7});
  directory.WriteFile("szahlen.dat", lines);
  EXPECT_FALSE(RunProgram(" 2"));  // Wednesday: its main menu waits for a key
  EXPECT_EQ(program.saturdayDrawCount, 65535);
  ExpectCentred(5, Cp437(" Hauptmenü "), {14, 0, false});
  try {
    // The same program starts again, and only now is the long archive loaded.
    RunProgram(" 1");
    // Without this a run that raises no error would pass, as the checks of this run stand in the
    // catch block.
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kRangeError);
    EXPECT_NE(error.message.find("szahlen.dat"), std::string::npos) << error.message;
  }
}

TEST_F(Shell, AnyKeyOpensTheDrawDayMenuInDefaultColours) {
  EXPECT_FALSE(RunProgram("x"));
  ExpectDrawDayMenu();
  EXPECT_FALSE(console.Screen().cursorVisible);
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(Shell, DrawDayMenuRefusesOtherKeysWithABeepEach) {
  // The braces build a string of two characters, 0 and 72. With parentheses it would be 72
  // repeated zero times, an empty string, and the arrow key would be missing from the script.
  EXPECT_FALSE(RunProgram(std::string(" 4xe0\r") + std::string{'\0', 72}));
  // The space leaves the start screen; 4, x, e, 0 and Return give five beeps and the two codes of
  // the arrow key two more.
  EXPECT_EQ(backend.beeps, 7);
  ExpectDrawDayMenu();
}

TEST_F(Shell, MainMenuRefusesFunctionAndAltKeysWithABeepEachCode) {
  // F1 is 0 + 59, Alt+2 is 0 + 121: neither code is a digit, so neither opens a menu or leaves this one.
  EXPECT_FALSE(RunProgram(std::string(" 1") + std::string{'\0', 59} + std::string{'\0', 121}));
  EXPECT_EQ(backend.beeps, 4);
  EXPECT_EQ(TextAt(35, 5, 11), Cp437(" Hauptmenü "));
  // The day is still chosen, so no refused code led back to the draw-day menu.
  EXPECT_EQ(program.drawDay.caption, "Samstags Lotto");
}

// One day as the user chooses it, with what its main menu and loaded archive must show.
struct DayCase {
  char key;
  std::string caption;
  Colours colours;
  int drawCount;
  int mostDrawn;  // the number drawn most often in the day's archive (three times)
};

// Lets GoogleTest print the caption instead of raw bytes when a case fails; it is found only in
// the namespace of its type.
void PrintTo(const DayCase& day, std::ostream* out) { *out << day.caption; }

class ShellDay : public Shell, public ::testing::WithParamInterface<DayCase> {};

TEST_P(ShellDay, MainMenuShowsTheDayInItsColoursWithItsArchiveLoaded) {
  const DayCase& day = GetParam();
  EXPECT_FALSE(RunProgram(std::string(" ") + day.key));
  ExpectStandardFrame(day.colours);
  ExpectStatusLine(day.colours, day.caption);
  // The third entry is padded to the 37 characters of the others, so that all three start in the
  // same column when centred.
  ExpectMenu(day.colours, " Hauptmenü ",
             {{10, "1. Lotto spielen   (Zahlenermittlung)"},
              {13, "2. Lotto auswerten (Gewinnermittlung)"},
              {16, "3. Ein / Ausgabe   (Setup)           "}});
  EXPECT_EQ(program.drawDay.caption, day.caption);
  EXPECT_EQ(program.drawCount, day.drawCount);
  // The frequency table is sorted before the key is read, most drawn first.
  for (int place = 1; place < 49; ++place) {
    EXPECT_GE(program.frequencies.at(place).count, program.frequencies.at(place + 1).count);
  }
  EXPECT_EQ(program.frequencies.at(1).number, day.mostDrawn);
  EXPECT_EQ(program.frequencies.at(1).count, 3);
}

// 1 stands in all three Saturday lines and 5 in the first, third and fourth Wednesday line. No
// other number reaches three, so the first place is free of ties.
INSTANTIATE_TEST_SUITE_P(BothDays, ShellDay,
                         ::testing::Values(DayCase{'1', "Samstags Lotto", kSaturdayColours, 3, 1},
                                           DayCase{'2', "Mittwochs Lotto", kDefaults, 4, 5}));

TEST_F(Shell, EscLeavesOneLevelAndTheDrawDayMenuIsReset) {
  // Saturday, the three work areas (each returns; Esc leaves the kind menu, cancels today's draw entry and
  // leaves the statistics menu), Esc to the draw-day menu.
  EXPECT_FALSE(RunProgram(std::string(" 11") + kEsc + "2" + kEsc + "3" + kEsc + kEsc));
  EXPECT_EQ(backend.beeps, 0);
  ExpectDrawDayMenu();
  // The reset caption is 17 blanks, not an empty string, which overwrites the whole field on row
  // 4.
  EXPECT_EQ(program.drawDay.caption, std::string(17, ' '));
}

TEST_F(Shell, ManualReturnsToTheDrawDayMenuAndEscThereEnds) {
  // SetUp writes no manual, so the test brings its own. The first Esc closes it, the second ends
  // the program from the menu.
  directory.WriteFile("hilfe.hlp", "Bedienungsanleitung\r\n");
  EXPECT_TRUE(RunProgram(std::string(" 3") + kEsc + kEsc));
  ExpectEndScreen();
}

TEST_F(Shell, MissingColourFileStopsWhileLoadingTheDay) {
  std::filesystem::remove(directory.Path() / "mset.set");
  try {
    RunProgram(" 2");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }
  // The loading message is drawn before the colour file is opened, and in the default colours,
  // since the day's own are not read yet.
  ExpectCentred(22, " Mittwochszahlen werden geladen ", {7, 0, false});
  ExpectCentred(23, " Bitte warten ", {7, 0, false});
}

struct CreditCase {
  const char* name;
  std::vector<std::string> arguments;  // the access strings as typed: 1 first, 2 second
  bool shown;
};
void PrintTo(const CreditCase& c, std::ostream* out) { *out << c.name; }

class ShellCredit : public Shell, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(ShellCredit, CreditScreenNeedsBothAccessStringsInOrder) {
  // The first element only fills index 0, so that the digits of the test table can serve as
  // indexes. The constants are in CP437 and are converted because arguments arrive as UTF-8.
  const std::string typed[] = {"", Cp437TextToUtf8(kAccessFirst), Cp437TextToUtf8(kAccessSecond)};
  for (const std::string& argument : GetParam().arguments) {
    // "1" and "2" are replaced by the access strings; "x" lies above '2' and "" has no character,
    // so both are passed on unchanged. A single character in the table must not lie below '0', or
    // the index becomes negative.
    program.arguments.push_back(argument.size() == 1 && argument[0] <= '2' ? typed[argument[0] - '0'] : argument);
  }
  // With no keys the run stops at the first screen that waits, which is either the credit screen
  // or the start screen.
  EXPECT_FALSE(RunProgram(""));
  EXPECT_EQ(CreditScreenShown(), GetParam().shown);
  if (!GetParam().shown) {
    ExpectCentred(23, "Taste  =  Weiter", {14, 0, false});
  }
}

INSTANTIATE_TEST_SUITE_P(Arguments, ShellCredit,
                         ::testing::Values(CreditCase{"both", {"1", "2"}, true},
                                           CreditCase{"both and more", {"1", "2", "x"}, true},
                                           CreditCase{"none", {}, false}, CreditCase{"only the first", {"1"}, false},
                                           CreditCase{"reversed order", {"2", "1"}, false},
                                           CreditCase{"the first twice", {"1", "1"}, false},
                                           CreditCase{"an empty second", {"1", ""}, false}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "only
                           // the first" becomes only_the_first.
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(Shell, CreditScreenComesBeforeTheStartAndAgainAtTheEnd) {
  program.arguments = {Cp437TextToUtf8(kAccessFirst), Cp437TextToUtf8(kAccessSecond)};
  // Past the first credit screen and the start screen, the end shows it again.
  EXPECT_FALSE(RunProgram(std::string("ok\r") + kEsc));
  EXPECT_TRUE(CreditScreenShown());
  EXPECT_EQ(TextAt(1, 6, 80), std::string(80, ' '));
  // The additional Return closes the second credit screen, and only then does the end screen
  // appear.
  EXPECT_TRUE(RunProgram(std::string("ok\r") + kEsc + "\r"));
  ExpectEndScreen();
}

// Derives from ScreenTest and not from Shell, whose SetUp would write the small test archives;
// here the data files of the program are copied instead.
class ShippedData : public ScreenTest, public ::testing::WithParamInterface<char> {};

TEST_P(ShippedData, DemoDataLoadsIntoTheMainMenu) {
  for (const char* name : {"szahlen.dat", "mzahlen.dat", "sset.set", "mset.set"}) directory.CopyDataFile(name);
  backend.Type(std::string(" ") + GetParam());
  // True means that the keys ran out, so the main menu is waiting; RunProgram would give the
  // opposite value.
  EXPECT_TRUE(RunUntilScriptEnd([&] { RunKugelfix(program); }));
  EXPECT_EQ(TextAt(35, 5, 11), Cp437(" Hauptmenü "));
  EXPECT_GT(program.drawCount, 0);
  char counts[16];
  // The expected text comes from the program's own count, so the archives may grow without a
  // change here.
  std::snprintf(counts, sizeof counts, "%5d", program.saturdayDrawCount);
  EXPECT_EQ(TextAt(3, 4, 5), counts);
  std::snprintf(counts, sizeof counts, "%5d", program.wednesdayDrawCount);
  EXPECT_EQ(TextAt(73, 4, 5), counts);
}

INSTANTIATE_TEST_SUITE_P(BothDays, ShippedData, ::testing::Values('1', '2'));

}  // namespace
