// The statistics menu and its counting screens on the scripted console:
// frequency count, number ranges and time span on small archives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "stats/frequency_count.h"
#include "stats/input_output_menu.h"
#include "stats/number_ranges.h"
#include "stats/time_span.h"
#include "support/archive_fill.h"
#include "support/screen_test.h"

namespace {

const std::string kEsc = "\x1B";

// Draw A and draw B of one Wednesday are draws 1 and 2; draw 3 is the next A.
const std::vector<Draw> kWednesday = {
    {1, 2, 3, 4, 5, 6, 7},
    {1, 2, 8, 9, 10, 11, 12},
    {2, 13, 14, 15, 16, 17, 18},
};
// Saturday draws, one without an additional number.
const std::vector<Draw> kSaturday = {
    {1, 2, 3, 4, 5, 6, 0},
    {2, 3, 4, 5, 6, 7, 1},
};

// (number, count) of the 49 grid entries in their shown order.
using Grid = std::vector<std::pair<int, int>>;

// The given first entries, then every other number in ascending order: those
// up to countedUpTo with the count restCount, the others with 0.
Grid Entries(Grid head, int countedUpTo, int restCount) {
  std::vector<bool> listed(50, false);
  for (const auto& entry : head) listed[static_cast<std::size_t>(entry.first)] = true;
  for (int n = 1; n <= 49; ++n) {
    if (!listed[static_cast<std::size_t>(n)]) head.push_back({n, n <= countedUpTo ? restCount : 0});
  }
  return head;
}

class Statistics : public ScreenTest {
 protected:
  void SetUp() override {
    program.screen.colours.text = 3;
    program.screen.colours.numbers = 10;
    program.screen.colours.title = 13;
  }

  void UseDay(Day day, const std::vector<Draw>& draws) {
    UseDrawDay(day);
    FillArchive(program.archive, draws);
    program.drawCount = static_cast<std::uint16_t>(draws.size());
  }

  // Runs the screen with the keys; true when it returned by itself, false
  // when it was still waiting for a key at the end of the script.
  bool Returned(const std::function<void()>& screen, const std::string& keys) {
    backend.Type(keys);
    return !RunUntilScriptEnd(screen);
  }

  // Entry k at column 4 + 11 * ((k - 1) div 7), row 12 + ((k - 1) mod 7):
  // the number in 2 characters, "=>", the count in 3.
  void ExpectGrid(const Grid& grid) {
    ASSERT_EQ(grid.size(), 49u);
    for (int k = 1; k <= 49; ++k) {
      const int column = 4 + 11 * ((k - 1) / 7), row = 12 + (k - 1) % 7;
      char cell[16];
      std::snprintf(cell, sizeof cell, "%2d=>%3d", grid[k - 1].first, grid[k - 1].second);
      EXPECT_EQ(TextAt(column, row, 7), cell) << "entry " << k;
    }
    EXPECT_EQ(ColourAt(5, 12).fg, 10);  // number in numbers
    EXPECT_EQ(ColourAt(6, 12).fg, 3);   // "=>" and count in text
    EXPECT_EQ(ColourAt(10, 12).fg, 3);
  }
};

TEST_F(Statistics, CountNumbersShowsTheRangeMostFrequentFirst) {
  const struct {
    const char* name;
    Day day;
    const std::vector<Draw>& draws;
    std::string keys;
    Grid grid;
  } cases[] = {
      {"Wednesday A and B count as two draws", Day::kWednesday, kWednesday, "\r\r", Entries({{2, 3}, {1, 2}}, 18, 1)},
      {"Wednesday, typed range", Day::kWednesday, kWednesday, "2\r3\r",
       Entries({{2, 2},
                {1, 1},
                {8, 1},
                {9, 1},
                {10, 1},
                {11, 1},
                {12, 1},
                {13, 1},
                {14, 1},
                {15, 1},
                {16, 1},
                {17, 1},
                {18, 1}},
               0, 0)},
      {"one draw: its numbers first in ascending order", Day::kWednesday, kWednesday, "3\r3\r",
       Entries({{2, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}}, 0, 0)},
      {"Saturday: ZZ 1 counts, ZZ 0 counts nothing", Day::kSaturday, kSaturday, "\r\r",
       Entries({{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 1}}, 0, 0)},
      {"Saturday single draw with ZZ 0", Day::kSaturday, kSaturday, "\r1\r", Entries({}, 6, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseDay(c.day, c.draws);
    ASSERT_FALSE(Returned([&] { CountNumbers(program, " Gezogene Zahlen "); }, c.keys));
    ExpectCentred(5, " Gezogene Zahlen ");
    ExpectCentred(9, " wurden alle 49 Zahlen so oft, wie folgt gezogen ");
    ExpectGrid(c.grid);
    ExpectCentred(22, Cp437("Taste = Nochmal Zahlen zählen"));
    ExpectCentred(23, "Esc = Ende");
  }
}

TEST_F(Statistics, CountNumbersAsksForItsRangeOnRow7) {
  UseDay(Day::kWednesday, kWednesday);
  ASSERT_FALSE(Returned([&] { CountNumbers(program, "x"); }, "2\r"));
  // The first field accepted (" >" over "=>"), the second open with its default.
  EXPECT_EQ(TextAt(19, 7, 42), std::string("ab Ziehung") + " " + " > 2   " + "     " + "bis Ziehung" + " " + "=> 3   ");
  ExpectCentred(22, Cp437("Bitte geben Sie ein bis zu welcher Ziehung die Zahlen gezählt"));
  ExpectCentred(23, "werden sollen    Esc = Ende");
}

TEST_F(Statistics, NumberRangesShowSmallestAndLargestOfEachPosition) {
  const std::vector<Draw> saturday = {
      {3, 10, 20, 30, 40, 45, 12},
      {1, 9, 22, 28, 41, 49, 0},
      {5, 15, 25, 35, 44, 48, 33},
  };
  const std::vector<Draw> wednesday = {
      {4, 8, 15, 16, 23, 42, 9},
      {1, 19, 27, 33, 38, 44, 3},
  };
  using Pairs = std::vector<std::pair<int, int>>;  // smallest, largest of 1..6 and Z
  const struct {
    const char* name;
    Day day;
    const std::vector<Draw>& draws;
    std::string keys;
    Pairs ranges;
  } cases[] = {
      {"Saturday, a ZZ of 0 shows as 1",
       Day::kSaturday,
       saturday,
       "\r\r",
       {{1, 5}, {9, 15}, {20, 25}, {28, 35}, {40, 44}, {45, 49}, {1, 33}}},
      {"Saturday single draw with ZZ 0",
       Day::kSaturday,
       saturday,
       "2\r2\r",
       {{1, 1}, {9, 9}, {22, 22}, {28, 28}, {41, 41}, {49, 49}, {1, 1}}},
      {"Wednesday A and B",
       Day::kWednesday,
       wednesday,
       "\r\r",
       {{1, 4}, {8, 19}, {15, 27}, {16, 33}, {23, 38}, {42, 44}, {3, 9}}},
      {"Wednesday draw B alone",
       Day::kWednesday,
       wednesday,
       "2\r\r",
       {{1, 1}, {19, 19}, {27, 27}, {33, 33}, {38, 38}, {44, 44}, {3, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseDay(c.day, c.draws);
    ASSERT_FALSE(Returned([&] { ShowNumberRanges(program, "x"); }, c.keys));
    ExpectCentred(9, "wurden die Zahlen in folgenden Bereichen gezogen");
    for (int p = 0; p < 7; ++p) {
      const char position = p == 6 ? 'Z' : static_cast<char>('1' + p);
      char row[80];
      std::snprintf(row, sizeof row, "Kleinste %c Zahl   =  %2d               %2d   =   Gr\x94\xE1te %c Zahl", position,
                    c.ranges[p].first, c.ranges[p].second, position);
      EXPECT_EQ(TextAt(10, 12 + p, 60), row) << "position " << position;
    }
    EXPECT_EQ(ColourAt(10, 12).fg, 3);
    EXPECT_EQ(ColourAt(31, 12).fg, 10);
    EXPECT_EQ(ColourAt(33, 12).fg, 3);
    EXPECT_EQ(ColourAt(49, 18).fg, 10);
    EXPECT_EQ(ColourAt(50, 18).fg, 3);
    ExpectCentred(22, "Taste = Nochmal Zahlenbereich ermitteln");
  }
}

// Draws 3..9 bring 1..46, draw 2 the last three numbers 47, 48, 49.
const std::vector<Draw> kSpan = {
    {1, 2, 3, 4, 5, 6, 7},        {2, 3, 5, 47, 48, 49, 4},     {41, 42, 43, 44, 45, 46, 1},
    {34, 35, 36, 37, 38, 39, 40}, {27, 28, 29, 30, 31, 32, 33}, {20, 21, 22, 23, 24, 25, 26},
    {13, 14, 15, 16, 17, 18, 19}, {1, 2, 8, 9, 10, 11, 12},     {1, 2, 3, 4, 5, 6, 7},
};

// Draw k holds 7 * (k mod 7) + 1 .. + 7: any seven consecutive draws hold
// every number once.
std::vector<Draw> Blocks(int count) {
  std::vector<Draw> draws;
  for (int k = 1; k <= count; ++k) {
    const int b = 7 * (k % 7);
    draws.push_back({b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7});
  }
  return draws;
}

TEST_F(Statistics, TimeSpanShowsTheOldestDrawAndTheCountsOfTheSpan) {
  const std::vector<Draw> blocks = Blocks(120);
  // 1..6 twice and 7 once as ZZ: draw 1 is reached without all 49 numbers.
  const std::vector<Draw> incomplete = {{1, 2, 3, 4, 5, 6, 0}, {1, 2, 3, 4, 5, 6, 7}};
  const std::string kAllDrawn = " wurden alle 49 Zahlen mindestens 1 mal gezogen ";
  const struct {
    const char* name;
    Day day;
    const std::vector<Draw>& draws;
    std::string keys;
    std::string startShown;  // the field's digits at columns 31..34
    std::string oldest;
    std::string row9;
    Grid grid;
  } cases[] = {
      {"Return starts at the newest draw", Day::kWednesday, kSpan, "\r", "9   ", "2", kAllDrawn,
       Entries({{1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 2}}, 49, 1)},
      {"99 is refused, 100 taken", Day::kSaturday, blocks, "99\r100\r", "100 ", "94", kAllDrawn, Entries({}, 49, 1)},
      {"set not completed: span down to draw 1, ZZ 0 counts nothing", Day::kSaturday, incomplete, "\r", "2   ", "1",
       " Nicht alle 49 Zahlen wurden in diesem Zeitraum gezogen ",
       Entries({{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 1}}, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseDay(c.day, c.draws);
    ASSERT_FALSE(Returned([&] { ShowTimeSpan(program, "x"); }, c.keys));
    const std::string row7 = Cp437(Utf8Text("  ab Ziehung > " + c.startShown + " rückwerts bis Ziehung > " + c.oldest));
    EXPECT_EQ(TextAt(16, 7, static_cast<int>(row7.size())), row7);
    EXPECT_EQ(ColourAt(60, 7).fg, 10);
    ExpectCentred(9, Cp437(Utf8Text(c.row9)));
    ExpectGrid(c.grid);
    ExpectCentred(22, "Taste = Nochmal Zahlen Zeitraum ermitteln");
  }
}

// How each screen leaves: Esc in a field or under the result; any other key
// under the result starts a new cycle with a fresh frame.
TEST_F(Statistics, ScreensLeaveOnEscAndStartAgainOnOtherKeys) {
  const std::function<void(Program&)> count = [](Program& p) { CountNumbers(p, "x"); };
  const std::function<void(Program&)> ranges = [](Program& p) { ShowNumberRanges(p, "x"); };
  const std::function<void(Program&)> span = [](Program& p) { ShowTimeSpan(p, "x"); };
  const struct {
    const char* name;
    const std::function<void(Program&)>& screen;
    std::string keys;
    bool newCycle;  // left in a fresh cycle, with no result on the screen
  } cases[] = {
      {"count: Esc in the first field", count, kEsc, false},
      {"count: Esc in the second field", count, "\r" + kEsc, false},
      {"count: Esc under the result", count, "\r\r" + kEsc, false},
      {"count: a key under the result asks again", count, "\r\rx" + kEsc, true},
      {"count: a menu digit under the result asks again", count, "\r\r3" + kEsc, true},
      {"ranges: Esc in the first field", ranges, kEsc, false},
      {"ranges: Esc in the second field", ranges, "\r" + kEsc, false},
      {"ranges: Esc under the result", ranges, "\r\r" + kEsc, false},
      {"ranges: a key under the result asks again", ranges, "\r\r5\r" + kEsc, true},
      {"span: Esc in the field", span, kEsc, false},
      {"span: Esc under the result", span, "\r" + kEsc, false},
      {"span: a key under the result asks again", span, "\r " + kEsc, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseDay(Day::kWednesday, kSpan);
    ASSERT_TRUE(Returned([&] { c.screen(program); }, c.keys));
    if (c.newCycle) {
      EXPECT_EQ(TextAt(2, 12, 78), std::string(78, ' '));
    }
  }
}

// An arrow key under the result is one key press: the next cycle's first
// field offers its default again, so Return takes it.
TEST_F(Statistics, AnExtendedKeyUnderTheResultAsksAgainWithTheDefault) {
  const std::string up = std::string(1, '\0') + "\x48";  // Up: 0, then 72 ('H')
  const struct {
    const char* name;
    std::function<void(Program&)> screen;
    std::string keys;
    int column;
    std::string field;
  } cases[] = {
      {"count", [](Program& p) { CountNumbers(p, "x"); }, "\r\r" + up, 30, "=> 1   "},
      {"ranges", [](Program& p) { ShowNumberRanges(p, "x"); }, "\r\r" + up, 30, "=> 1   "},
      {"span", [](Program& p) { ShowTimeSpan(p, "x"); }, "\r" + up, 28, "=> 9   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseDay(Day::kWednesday, kSpan);
    ASSERT_FALSE(Returned([&] { c.screen(program); }, c.keys));
    EXPECT_EQ(TextAt(c.column, 7, 7), c.field);
    EXPECT_EQ(TextAt(2, 12, 78), std::string(78, ' '));
  }
}

TEST_F(Statistics, MenuShowsItsEntriesAndOpensEachScreen) {
  UseDay(Day::kWednesday, kSpan);
  const struct {
    std::string keys;
    const char* title;
  } cases[] = {
      {"1", " Gezogene Zahlen auflisten "},
      {"2", " Gezogene Zahlen zählen "},
      {"3", " Gezogene Zahlenbereich "},
      {"4", " Zeitraum für alle Zahlen "},
      // After a screen returns the menu takes the next choice.
      {"2" + kEsc + "4", " Zeitraum für alle Zahlen "},
      {"3" + kEsc + "2", " Gezogene Zahlen zählen "},
      {"1" + kEsc + "3", " Gezogene Zahlenbereich "},
      {"4\r" + kEsc + "1", " Gezogene Zahlen auflisten "},
      // A digit pressed under a result, or in the list, opens no second screen.
      {"2\r\r3" + kEsc, " Eingabe - Ausgabe "},
      {"3\r\r4" + kEsc, " Eingabe - Ausgabe "},
      {"4\r5" + kEsc, " Eingabe - Ausgabe "},
      {"57\r\r\r6" + kEsc, " Eingabe - Ausgabe "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_FALSE(Returned([&] { InputOutputMenu(program, " Eingabe - Ausgabe "); }, c.keys));
    ExpectCentred(5, Cp437(Utf8Text(c.title)));
  }

  backend.beeps = 0;
  ASSERT_FALSE(Returned([&] { InputOutputMenu(program, " Eingabe - Ausgabe "); }, "70e"));
  EXPECT_EQ(backend.beeps, 3);
  ExpectCentred(5, " Eingabe - Ausgabe ");
  ExpectCentred(22, " Bitte eine Auswahl treffen ");
  const char* entries[] = {
      "1. Gezogene Zahlen auflisten / drucken", "2. Gezogene Zahlen zählen             ",
      "3. Gezogene Zahlenbereich             ", "4. Zeitraum für alle Zahlen           ",
      "5. Zahlen filtern                     ", "6. Kugelfix Setup                     ",
  };
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TextAt(21, 8 + 2 * i, 38), Cp437(Utf8Text(entries[i])));
    EXPECT_EQ(ColourAt(21, 8 + 2 * i).fg, program.screen.colours.menuText);
  }

  MenuNext next = MenuNext::kLeave;
  ASSERT_TRUE(Returned([&] { next = InputOutputMenu(program, " Eingabe - Ausgabe "); }, kEsc));
  EXPECT_EQ(next, MenuNext::kStay);  // Esc leaves one level only
}

}  // namespace
