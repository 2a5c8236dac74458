// The draw list on the scripted console: paging and its bounds, the print
// dialogue and the printed bytes through a fake printer.
#include "stats/list_draws.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "screen/text.h"
#include "stats/input_output_menu.h"
#include "support/archive_fill.h"
#include "support/screen_test.h"

namespace {

const std::string kEsc = "\x1B";

// An extended key: 0, then its second code.
std::string Ext(int code) { return std::string(1, '\0') + static_cast<char>(code); }
const std::string kUp = Ext(72), kDown = Ext(80), kPageUp = Ext(73), kPageDown = Ext(81), kHome = Ext(71),
                  kEnd = Ext(79);

std::string Times(int n, const std::string& key) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

// Draw k of the test archives; the values differ from draw to draw.
Draw Generated(int k) {
  Draw draw{};
  for (int j = 0; j < 7; ++j) draw[static_cast<std::size_t>(j)] = (k + 7 * j) % 49 + 1;
  return draw;
}

constexpr char kPaperStart[] = "\r\n\r\n     Ziehung Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ\r\n\r\n";

class DrawList : public ScreenTest {
 protected:
  void SetUp() override {
    program.screen.colours.text = 3;
    program.screen.colours.numbers = 10;
    program.screen.colours.background = 1;
  }

  void UseDraws(int count) {
    std::vector<Draw> draws;
    for (int k = 1; k <= count; ++k) draws.push_back(Generated(k));
    FillArchive(program.archive, draws);
    program.drawCount = static_cast<std::uint16_t>(count);
  }

  // What the archive holds for the draw: its values, zeros beyond the count.
  Draw Stored(int draw) const { return draw <= program.drawCount ? Generated(draw) : Draw{}; }

  // A list row: draw number in 4, Z1 in 8, Z2..Z6 in 7, ZZ in 8 columns.
  std::string ScreenRow(int draw) const {
    const Draw d = Stored(draw);
    char row[80];
    std::snprintf(row, sizeof row, "%4d%8d%7d%7d%7d%7d%7d%8d", draw, d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
    return row;
  }
  // A paper line: the draw number in 15 columns, then the screen columns.
  std::string PaperLine(int draw) const {
    const Draw d = Stored(draw);
    char line[80];
    std::snprintf(line, sizeof line, "%15d%8d%7d%7d%7d%7d%7d%8d\r\n", draw, d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
    return line;
  }
  std::string Paper(int from, int to) const {
    std::string paper = kPaperStart;
    for (int draw = from; draw <= to; ++draw) paper += PaperLine(draw);
    return paper;
  }

  // Runs the list with the keys; true when it returned by itself.
  bool Returned(const std::string& keys) {
    backend.Type(keys);
    return !RunUntilScriptEnd([&] { ListDraws(program, " Gezogene Zahlen auflisten "); });
  }

  // The highlighted draw on row 9 and the ten following rows (columns 13..67);
  // a row after the last draw is 65 blanks (columns 13..77).
  void ExpectList(int current) {
    const std::string afterRow(10, ' ');
    EXPECT_EQ(TextAt(13, 9, 65), ScreenRow(current) + afterRow) << "highlighted row";
    for (int row = 10; row <= 19; ++row) {
      const int draw = current + row - 9;
      EXPECT_EQ(TextAt(13, row, 65), draw <= program.drawCount ? ScreenRow(draw) + afterRow : std::string(65, ' '))
          << "row " << row;
    }
  }
  void ExpectListInfoLines() {
    ExpectCentred(22, Cp437("Bitte wählen Sie mit den Pfeiltasten (hoch/runter) bzw."));
    ExpectCentred(23, "Bild (hoch/runter) den Listbereich der Zahlen.   D = Drucken   Esc = Ende");
  }
};

TEST_F(DrawList, MovesWithinTheStoredDraws) {
  const struct {
    int drawCount;
    std::string keys;
    int current;
  } cases[] = {
      {0, "", 1},
      {0, kEnd + kDown + kPageDown, 1},
      {5, "", 1},
      {5, kDown + kDown, 3},
      {5, Times(7, kDown), 5},
      {5, kUp, 1},
      {5, kPageDown, 5},
      {5, kDown + kDown + kPageUp, 1},
      {5, kEnd, 5},
      {5, kEnd + kUp, 4},
      {5, kEnd + kHome, 1},
      {5, kDown + "x" + "5" + "\r", 2},  // other keys only redraw
      {5, "HP", 1},                      // the plain codes of Up and Down move nothing
      {5, Ext(27) + kDown, 2},           // a second code 27 is no Esc
      {3000, kPageDown + kPageDown + kDown, 22},
      {3000, kPageDown + kUp + kUp, 9},
      {3000, kEnd, 3000},
      {3000, kEnd + kPageUp, 2990},
      {3000, kEnd + kPageUp + kDown + kPageDown, 3000},
      {3000, kEnd + kDown, 3000},
      {3000, Times(5, kPageDown) + kHome + kUp, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.drawCount << " draws, " << c.keys.size() << " key codes");
    UseDraws(c.drawCount);
    ASSERT_FALSE(Returned(c.keys));
    ExpectList(c.current);
  }
}

TEST_F(DrawList, ShowsTitleHeaderColoursAndLeavesOnEsc) {
  UseDraws(5);
  ASSERT_FALSE(Returned(""));
  ExpectCentred(5, " Gezogene Zahlen auflisten ");
  EXPECT_EQ(TextAt(7, 7, 61), "Ziehung Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ");
  EXPECT_EQ(ColourAt(7, 7).fg, 3);
  ExpectListInfoLines();
  // The bar: draw number on `text`, the numbers on `numbers`, both written in `background`.
  EXPECT_EQ(ColourAt(13, 9), (CellColour{1, 3, false}));
  EXPECT_EQ(ColourAt(16, 9), (CellColour{1, 3, false}));
  EXPECT_EQ(ColourAt(17, 9), (CellColour{1, 2, false}));
  EXPECT_EQ(ColourAt(67, 9), (CellColour{1, 2, false}));
  EXPECT_EQ(ColourAt(68, 9).bg, 1);
  // The other rows: number in `text`, values in `numbers`.
  EXPECT_EQ(ColourAt(16, 10), (CellColour{3, 1, false}));
  EXPECT_EQ(ColourAt(17, 10), (CellColour{10, 1, false}));

  EXPECT_TRUE(Returned(kDown + kEsc));
  EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(DrawList, PrintsTheChosenRangeAndShowsTheListAgain) {
  const struct {
    const char* name;
    int drawCount;
    std::string keys;
    int from, to;  // the printed draws; 0 when nothing is printed
    int current;
  } cases[] = {
      {"from = to prints one draw line", 50, kDown + kDown + "D5\r5\r", 5, 5, 3},
      {"lower-case d, a typed range", 50, "d2\r4\r", 2, 4, 1},
      {"Return takes 1 and the last draw", 5, "D\r\r", 1, 5, 1},
      {"a last draw below the first is refused", 50, "D3\r2\r4\r", 3, 4, 1},
      {"a key during printing is dropped", 50, "D1\r3\rx", 1, 3, 1},
      {"an extended key during printing is dropped whole", 50, "D1\r3\r" + Ext(27), 1, 3, 1},
      {"Esc in the first field", 50, "D" + kEsc, 0, 0, 1},
      {"Esc in the second field", 50, kDown + "D7\r" + kEsc, 0, 0, 2},
      {"an empty archive cannot be printed", 0, "D\r\r", 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    printer = FakePrinter{};
    UseDraws(c.drawCount);
    ASSERT_FALSE(Returned(c.keys));
    EXPECT_EQ(printer.jobs, c.from == 0 ? std::vector<std::string>{} : std::vector<std::string>{Paper(c.from, c.to)});
    EXPECT_EQ(printer.readyCalls, c.from == 0 ? 0 : 1);
    EXPECT_EQ(TextAt(6, 20, 69), std::string(69, ' ')) << "row 20 cleared";
    ExpectList(c.current);
    ExpectListInfoLines();
  }
}

// Each printed range is a job of its own, named after the day and the range,
// so that a printer writing files keeps one file per range.
TEST_F(DrawList, EachRangeIsAJobNamedAfterDayAndRange) {
  for (const Day day : {Day::kSaturday, Day::kWednesday}) {
    const std::string name = day == Day::kSaturday ? "Samstagsziehungen " : "Mittwochsziehungen ";
    SCOPED_TRACE(name);
    printer = FakePrinter{};
    UseDrawDay(day);
    UseDraws(50);
    // Printing reads a key after each line: the three blanks are dropped there.
    ASSERT_FALSE(Returned("D7\r9\r   D12\r12\r"));
    EXPECT_EQ(printer.jobs, (std::vector<std::string>{Paper(7, 9), Paper(12, 12)}));
    EXPECT_EQ(printer.titles, (std::vector<std::string>{name + "7-9", name + "12-12"}));
    EXPECT_EQ(printer.text, "");
  }
}

TEST_F(DrawList, PrintDialogueAsksOnRow20) {
  UseDraws(50);
  // The first field stands over the last word of "Drucken ab Ziehung".
  ASSERT_FALSE(Returned("D"));
  EXPECT_EQ(TextAt(19, 20, 18), std::string("Drucken ab ") + "=> 1   ");
  ExpectCentred(22, "Ab welcher Ziehung sollen die Zahlen gedruckt werden ?");
  ExpectCentred(23, "Esc = Ende");

  ASSERT_FALSE(Returned("D12\r"));
  EXPECT_EQ(TextAt(19, 20, 40), std::string("Drucken ab ") + " > 12  " + "     " + "bis Ziehung" + " " + "=> 50");
  ExpectCentred(22, "Bis zu welcher Ziehung sollen die Zahlen gedruckt werden ?");
  ExpectCentred(23, "Esc = Ende");
}

// Esc while printing stops after the current line and leaves the list; the
// print run ends when the list is left.
TEST_F(DrawList, EscDuringPrintingStopsAndLeavesTheList) {
  UseDraws(50);
  EXPECT_TRUE(Returned("D\r\r" + kEsc));
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0], Paper(1, 1));

  printer = FakePrinter{};
  backend.Type("1D3\r\r" + kEsc);
  ASSERT_TRUE(RunUntilScriptEnd([&] { InputOutputMenu(program, " Eingabe - Ausgabe "); }));
  ExpectCentred(5, " Eingabe - Ausgabe ");  // back in the menu, not in the list
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0], Paper(3, 3));
}

TEST_F(DrawList, PrinterNotReady) {
  UseDraws(5);
  printer.ready = false;
  ASSERT_FALSE(Returned("D2\r3\r"));
  ExpectCentred(22, "Drucker nicht bereit oder kein Papier mehr vorhanden !");
  ExpectCentred(23, "schalten Sie den Drucker ein     Taste = Weiter     Esc = Ende");
  EXPECT_EQ(ColourAt(40, 22).fg, program.screen.colours.title);

  const struct {
    const char* name;
    std::vector<bool> answers;
    std::string keyAtMessage;
    bool leaves;
    bool prints;
  } cases[] = {
      {"Esc at the message leaves the list", {false}, kEsc, true, false},
      {"a key while still off: back to the list", {false, false}, "x", false, false},
      {"switched on, then a key: printed", {false, true}, "x", false, true},
      {"switched on, but Esc: not printed", {false, true}, kEsc, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    printer = FakePrinter{};
    printer.readyAnswers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(Returned("D2\r3\r" + c.keyAtMessage), c.leaves);
    std::string printed;
    for (const std::string& job : printer.jobs) printed += job;
    EXPECT_EQ(printed + printer.text, c.prints ? Paper(2, 3) : "");
    if (!c.leaves) {
      ExpectList(1);
      ExpectListInfoLines();
    }
  }
}

}  // namespace
