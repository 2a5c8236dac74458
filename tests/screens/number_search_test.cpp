// The number search on the scripted console: the hits of a small archive, the
// moves of the nine-row window, a fresh search with Space, and leaving.
#include "stats/number_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "support/screen_test.h"

namespace {

// Each test fills program.archive with known draws, queues every key on the scripted backend, then
// runs SearchNumber and reads characters and colours back from the console. The order matters,
// because the screen takes its keys from what is already queued. A run ends in one of two ways:
// the keys run out while the screen still waits, which leaves its last state to be inspected, or
// SearchNumber returns by itself. The expected rows are built from the same draw tables that
// filled the archive.
constexpr char kEsc[] = "\x1B";
constexpr char kTitle[] = " Zahlen filtern ";

// Draws 1..14, {Z1..Z6, ZZ}.
constexpr std::array<std::array<int, 7>, 14> kDraws = {{
    {1, 2, 3, 4, 5, 6, 7},
    {8, 9, 10, 11, 12, 13, 1},
    {1, 14, 15, 16, 17, 18, 0},
    {18, 19, 20, 21, 22, 23, 24},
    {2, 7, 26, 27, 28, 49, 3},
    {29, 30, 31, 32, 33, 34, 35},
    {1, 36, 37, 38, 39, 40, 41},
    {42, 43, 44, 45, 46, 47, 48},
    {3, 5, 7, 9, 11, 13, 15},
    {10, 20, 30, 40, 45, 49, 1},
    {6, 12, 18, 24, 36, 48, 2},
    {1, 2, 3, 4, 5, 49, 6},
    {1, 10, 20, 30, 40, 48, 5},
    {11, 21, 31, 41, 42, 43, 1},
}};

// A list row from column 13: the draw number in 4, Z1 in 8, Z2..Z6 in 7, ZZ in 8.
std::string ListRow(int draw, const std::array<int, 7>& v) {
  char row[64];
  // The widths add up to 4 + 8 + 5 * 7 + 8 = 55 characters, so a row starting at column 13 ends at
  // column 67. ExpectWindow relies on both figures.
  std::snprintf(row, sizeof row, "%4d%8d%7d%7d%7d%7d%7d%8d", draw, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  return row;
}
// Window rows without a hit are expected to show zeros in all eight columns, not blanks.
const std::string kZeroRow = ListRow(0, {0, 0, 0, 0, 0, 0, 0});

class NumberSearch : public ScreenTest {
 protected:
  // Slots count from 1, and only slots 1 to draws are written. drawAt is a plain function pointer
  // returning a reference, so callers pass lambdas without captures, and the arrays they return
  // must outlive the call; hence the static tables in the tests.
  void UseArchive(Day day, int draws, const std::array<int, 7>& (*drawAt)(int)) {
    UseDrawDay(day);
    program.drawCount = static_cast<std::uint16_t>(draws);
    for (int slot = 1; slot <= draws; ++slot) {
      for (int field = 0; field < 7; ++field)
        program.archive.at(field, slot) = static_cast<std::uint8_t>(drawAt(slot)[field]);
    }
  }
  void UseSmallArchive(Day day) {
    // Slot 1 is element 0 of kDraws, so a draw number is always one more than its index.
    UseArchive(day, 14, [](int slot) -> const std::array<int, 7>& { return kDraws[slot - 1]; });
  }
  // Runs the screen with the keys; true when it stopped at the end of the keys.
  bool Search(const std::string& keys) {
    backend.Type(keys);
    return RunUntilScriptEnd([&] { SearchNumber(program, kTitle); });
  }
  // The arrow keys join the end of the queue, so the call belongs after the typed number and range
  // and before the run.
  void Moves(int downs, int ups) {
    for (int i = 0; i < downs; ++i) backend.Extended(kScanDown);
    for (int i = 0; i < ups; ++i) backend.Extended(kScanUp);
  }
  // The nine window rows show these draws of kDraws, then zero rows.
  void ExpectWindow(const std::vector<int>& draws) {
    for (int row = 11; row <= 19; ++row) {
      SCOPED_TRACE(testing::Message() << "row " << row);
      const std::size_t entry = static_cast<std::size_t>(row - 11);
      // With {5, 10, 12}, row 11 expects draw 5 from kDraws[4], row 13 draw 12, and rows 14 to 19
      // the zero row.
      const std::string expected = entry < draws.size() ? ListRow(draws[entry], kDraws[draws[entry] - 1]) : kZeroRow;
      EXPECT_EQ(TextAt(13, row, 55), expected);
      EXPECT_EQ(ColourAt(13, row), (CellColour{14, 0, false}));  // numbers, draw number included
      // Column 67 is the last digit of ZZ, so the two colour checks cover both ends of the row.
      // The parentheses keep the macro from splitting the braces at their commas.
      EXPECT_EQ(ColourAt(67, row), (CellColour{14, 0, false}));
    }
  }
};

TEST_F(NumberSearch, ListsTheDrawsHoldingTheNumberUnderTheHeader) {
  // Return alone in both range fields takes the whole archive. In the second case the range starts
  // at 3, so 12 is refused as below 13, and the accepted 13 drops draw 1 from the hits.
  const struct {
    const char* name;
    Day day;
    std::string keys;  // number, range, nothing more
    std::vector<int> draws;
  } cases[] = {
      {"whole archive: 1 is ZZ of 2, 10, 14, not listed", Day::kSaturday, "1\r\r\r", {1, 3, 7, 12, 13}},
      {"last below first + 10 refused, then 13", Day::kSaturday, "1\r3\r12\r13\r", {3, 7, 12, 13}},
      {"three hits, six zero rows", Day::kSaturday, "49\r\r\r", {5, 10, 12}},
      {"only as ZZ: nine zero rows", Day::kSaturday, "35\r\r\r", {}},
      {"48: ZZ of 8, Z6 of 11 and 13", Day::kSaturday, "48\r\r\r", {11, 13}},
      {"Wednesday: draw A and B of one day both hold 18", Day::kWednesday, "18\r\r\r", {3, 4, 11}},
      {"0, 50 and Return alone are refused", Day::kSaturday, "0\r50\r\r7\r\r\r", {5, 9}},
  };
  // The cases share one console, so a shorter list after a longer one would also fail if old rows
  // stayed visible.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseSmallArchive(c.day);
    ASSERT_TRUE(Search(c.keys));
    EXPECT_EQ(TextAt(32, 5, 16), kTitle);
    EXPECT_EQ(TextAt(15, 7, 7), "Zahl > ");  // the field's mark stands over the label's blank
    // The header ends at column 67 like the rows, and Z1 ends at column 24 in both, so the
    // captions stand flush right over their numbers.
    EXPECT_EQ(TextAt(7, 9, 61), "Ziehung Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ");
    EXPECT_EQ(ColourAt(7, 9), (CellColour{7, 0, false}));
    ExpectWindow(c.draws);
    EXPECT_EQ(TextAt(4, 22, 73), Cp437(" Wählen Sie mit den Pfeiltasten (hoch/runter) den Listbereich der Zahlen."));
    EXPECT_EQ(TextAt(23, 23, 35), " Leertaste = Nochmal    Esc = Ende ");
  }
}

// With 20 hits and nine rows the highest top entry is 20 - 9 + 1 = 12, which is why 11 and 15
// downs give the same window.
TEST_F(NumberSearch, WindowStopsWithTheLastHitOnTheBottomRowAndAtTheFirstHit) {
  // Twenty of the 25 draws hold 7; entry k is draw k.
  static const std::array<int, 7> kHit{7, 8, 9, 10, 11, 12, 13}, kMiss{1, 2, 3, 4, 5, 6, 14};
  const struct {
    const char* name;
    int downs, ups, top;
  } cases[] = {
      {"no move", 0, 0, 1},
      {"Down 5", 5, 0, 6},
      {"Down 11 shows hits 12..20", 11, 0, 12},
      {"Down 15 stops", 15, 0, 12},
      {"Up at the first hit stops", 0, 3, 1},
      {"down and back up past the start", 15, 20, 1},
      {"down 4, up 1", 4, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseArchive(Day::kSaturday, 25, [](int slot) -> const std::array<int, 7>& { return slot <= 20 ? kHit : kMiss; });
    backend.Type("7\r\r\r");
    Moves(c.downs, c.ups);
    backend.Extended(kScanPageDown);  // other keys do not move the window
    backend.Type("x");
    ASSERT_TRUE(RunUntilScriptEnd([&] { SearchNumber(program, kTitle); }));
    for (int row = 11; row <= 19; ++row) {
      // Only the four columns of the draw number are compared, since the hits are otherwise
      // identical. With top 12, row 19 expects 12 + 19 - 11 = 20.
      EXPECT_EQ(TextAt(13, row, 4), ListRow(c.top + row - 11, kHit).substr(0, 4)) << "row " << row;
    }
  }
}

TEST_F(NumberSearch, NineHitsOrFewerNeverMove) {
  UseSmallArchive(Day::kSaturday);
  backend.Type("49\r\r\r");
  Moves(3, 0);
  ASSERT_TRUE(RunUntilScriptEnd([&] { SearchNumber(program, kTitle); }));
  ExpectWindow({5, 10, 12});
}

TEST_F(NumberSearch, MoreThanAThousandHitsShowTheFirstThousandAndSaySo) {
  // All 1200 draws hold 7, so the list is cut at 1000 entries. The last window then starts at 1000
  // - 9 + 1 = 992, and 1100 downs are more than the 991 needed to reach it.
  static const std::array<int, 7> kHit{7, 8, 9, 10, 11, 12, 13};
  UseArchive(Day::kSaturday, 1200, [](int) -> const std::array<int, 7>& { return kHit; });
  backend.Type("7\r\r\r");
  Moves(1100, 0);
  ASSERT_TRUE(RunUntilScriptEnd([&] { SearchNumber(program, kTitle); }));
  EXPECT_EQ(TextAt(13, 11, 4), " 992");
  EXPECT_EQ(TextAt(13, 19, 4), "1000");
  const std::string info = TextAt(2, 22, 78);
  EXPECT_NE(info.find("Mehr als 1000 Treffer: nur die ersten 1000 werden gezeigt"), std::string::npos) << info;
  const std::string keys = TextAt(2, 23, 78);
  EXPECT_NE(keys.find("Leertaste = Nochmal"), std::string::npos) << keys;
  EXPECT_NE(keys.find("Esc = Ende"), std::string::npos) << keys;
}

TEST_F(NumberSearch, SpaceStartsAFreshSearchWithAnEmptyField) {
  UseSmallArchive(Day::kSaturday);
  // The trailing space is the last key, so the run stops in the empty number field of the new
  // search and its prompt can be examined.
  ASSERT_TRUE(Search("1\r\r\r "));
  EXPECT_EQ(TextAt(32, 5, 16), kTitle);
  EXPECT_EQ(TextAt(15, 7, 8), "Zahl=>  ");
  // Column 19 holds the "=" of the mark "=>", which blinks while the field waits for input.
  EXPECT_TRUE(ColourAt(19, 7).blink);
  EXPECT_EQ(TextAt(2, 9, 78), std::string(78, ' '));
  EXPECT_EQ(TextAt(2, 11, 78), std::string(78, ' '));
  EXPECT_EQ(TextAt(8, 22, 65), Cp437(" Geben Sie ein welche Zahl von 1 bis 49 Sie heraussuchen möchten "));
  EXPECT_EQ(TextAt(35, 23, 10), "Esc = Ende");
  // And the new search runs like the first.
  ASSERT_TRUE(Search("49\r\r\r"));
  ExpectWindow({5, 10, 12});
}

TEST_F(NumberSearch, EscInAFieldOrUnderTheListLeaves) {
  const struct {
    const char* name;
    std::string keys;
  } cases[] = {
      {"number field", kEsc},
      {"first range field", std::string("7\r") + kEsc},
      {"second range field", std::string("7\r\r") + kEsc},
      {"under the list", std::string("7\r\r\r") + kEsc},
      {"under the second list", std::string("7\r\r\r 9\r\r\r") + kEsc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseSmallArchive(Day::kSaturday);
    // False means SearchNumber returned by itself. If Esc were ignored, the script would run out
    // and Search would give true.
    EXPECT_FALSE(Search(c.keys));
  }
}

}  // namespace
