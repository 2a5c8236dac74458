// The manual viewer on the scripted console: the 13-row window over hilfe.hlp,
// its bounds in both directions, long lines, long files and a missing file.
#include "shell/manual_viewer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/runtime_error.h"
#include "support/read_deadline.h"
#include "support/screen_test.h"

namespace {

constexpr char kEsc[] = "\x1B";

// A manual of numbered lines "Zeile 1" .. "Zeile n", CR LF each.
std::string NumberedLines(int count) {
  std::string file;
  for (int i = 1; i <= count; ++i) file += "Zeile " + std::to_string(i) + "\r\n";
  return file;
}

// Row r (7..19) of the window shows this text, filled with blanks to 78.
std::string WindowRow(const std::string& text) { return text + std::string(78 - text.size(), ' '); }

class ManualViewer : public ScreenTest {
 protected:
  // Ups and downs in this order, then the keys run out.
  void View(const std::string& file, int ups, int downs = 0) {
    directory.WriteFile("hilfe.hlp", file);
    for (int i = 0; i < ups; ++i) backend.Extended(kScanUp);
    for (int i = 0; i < downs; ++i) backend.Extended(kScanDown);
    ASSERT_TRUE(RunUntilScriptEnd([&] { ShowManual(program); }));
  }
  // The window shows "Zeile first" downwards, lines past last as blank rows.
  void ExpectNumberedWindow(int first, int last) {
    for (int row = 7; row <= 19; ++row) {
      const int line = first + row - 7;
      EXPECT_EQ(TextAt(2, row, 78), WindowRow(line <= last ? "Zeile " + std::to_string(line) : "")) << "row " << row;
    }
  }
};

TEST_F(ManualViewer, ShowsTitleInfoLinesAndTheFirstThirteenLines) {
  program.screen.colours.background = 1;
  View(NumberedLines(20), 0);
  EXPECT_EQ(TextAt(24, 5, 32), " Kugelfix - Bedienungsanleitung ");
  EXPECT_EQ(TextAt(20, 22, 41), Cp437("Pfeiltasten (hoch/runter) = Weiter/Zurück"));
  EXPECT_EQ(TextAt(35, 23, 10), "Esc = Ende");
  ExpectNumberedWindow(1, 20);
  EXPECT_EQ(ColourAt(2, 7), (CellColour{7, 1, false}));
  EXPECT_EQ(ColourAt(79, 19), (CellColour{7, 1, false}));
  EXPECT_EQ(TextAt(1, 7, 1), "\xBA");  // the frame stays
  EXPECT_EQ(TextAt(80, 19, 1), "\xBA");
}

TEST_F(ManualViewer, UpMovesForwardUntilTheLastLineStandsOnRowSeventeen) {
  const struct {
    const char* name;
    int lines, ups, downs, top;
  } cases[] = {
      {"empty file never moves", 0, 5, 0, 1},
      {"11 lines never move", 11, 5, 0, 1},
      {"12 lines move once", 12, 5, 0, 2},
      {"20 lines: up 4", 20, 4, 0, 5},
      {"20 lines stop at line 10", 20, 9, 0, 10},
      {"20 lines: up past the bound", 20, 30, 0, 10},
      {"down moves back", 20, 6, 2, 5},
      {"down on line 1 stays", 20, 0, 3, 1},
      {"down past the start", 20, 3, 10, 1},
      {"200 lines stop at 190", 200, 250, 0, 190},
      {"reading stops after 200 lines", 260, 300, 0, 190},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    View(NumberedLines(c.lines), c.ups, c.downs);
    ExpectNumberedWindow(c.top, std::min(c.lines, 200));
  }
}

TEST_F(ManualViewer, OtherKeysOnlyRedrawTheWindow) {
  directory.WriteFile("hilfe.hlp", NumberedLines(30));
  backend.Extended(kScanUp);
  for (std::uint8_t code : {kScanPageUp, kScanPageDown, kScanHome, kScanEnd, kScanLeft, kScanRight}) {
    backend.Extended(code);
  }
  backend.Type("x 1\r");
  backend.Extended(27);  // the second code of an extended key never counts as Esc
  ASSERT_TRUE(RunUntilScriptEnd([&] { ShowManual(program); }));
  ExpectNumberedWindow(2, 30);
}

TEST_F(ManualViewer, ALongLineShowsItsFirst78CharactersAndLeavesNothingBehind) {
  std::string longLine;
  for (int i = 0; i < 100; ++i) longLine += static_cast<char>('A' + i % 26);
  const std::string file = "kurz\r\n" + longLine + "\r\n" + NumberedLines(12);
  View(file, 0);
  EXPECT_EQ(TextAt(2, 8, 78), longLine.substr(0, 78));
  EXPECT_EQ(TextAt(80, 8, 1), "\xBA");
  // One line forward the short line stands where the long one was.
  View(file, 1);
  EXPECT_EQ(TextAt(2, 7, 78), WindowRow(longLine.substr(0, 78)));
  EXPECT_EQ(TextAt(2, 8, 78), WindowRow("Zeile 1"));
}

TEST_F(ManualViewer, LinesAreShownAsTheyStand) {
  // CP437 text with umlauts, LF-only and empty lines, a last line without its end.
  View(Cp437("Bedienungsanleitung für Anfänger\n\n  eingerückt\r\nÜbersicht"), 0);
  EXPECT_EQ(TextAt(2, 7, 78), WindowRow(Cp437("Bedienungsanleitung für Anfänger")));
  EXPECT_EQ(TextAt(2, 8, 78), WindowRow(""));
  EXPECT_EQ(TextAt(2, 9, 78), WindowRow(Cp437("  eingerückt")));
  EXPECT_EQ(TextAt(2, 10, 78), WindowRow(Cp437("Übersicht")));
  EXPECT_EQ(TextAt(2, 11, 78), WindowRow(""));
}

TEST_F(ManualViewer, EscLeavesAndTheNextCallReadsAgainFromLineOne) {
  directory.WriteFile("hilfe.hlp", NumberedLines(20));
  backend.Extended(kScanUp);
  backend.Type(kEsc);
  EXPECT_FALSE(RunUntilScriptEnd([&] { ShowManual(program); }));
  directory.WriteFile("hilfe.hlp", "neu\r\n");
  ASSERT_TRUE(RunUntilScriptEnd([&] { ShowManual(program); }));
  EXPECT_EQ(TextAt(2, 7, 78), WindowRow("neu"));
  EXPECT_EQ(TextAt(2, 8, 78), WindowRow(""));
}

// A pipe in place of the manual is refused at once; a manual whose 200 lines
// take more than 200 lines of 255 characters is refused, naming the file,
// while what follows line 200 is never read.
TEST_F(ManualViewer, PipesAndOversizedManualsAreRefused) {
  ASSERT_EQ(mkfifo("HILFE.HLP", 0644), 0);
  {
    const ReadDeadline deadline;
    try {
      ShowManual(program);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kAccessDenied);
      EXPECT_NE(error.message.find("hilfe.hlp"), std::string::npos) << error.message;
    }
  }
  std::filesystem::remove("HILFE.HLP");

  View(NumberedLines(200) + std::string(1 << 20, 'x'), 0);
  ExpectNumberedWindow(1, 200);

  std::string file;
  for (int i = 1; i <= 200; ++i) file += std::string(300, 'x') + "\r\n";
  directory.WriteFile("hilfe.hlp", file);
  try {
    ShowManual(program);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kRangeError);
    EXPECT_NE(error.message.find("hilfe.hlp"), std::string::npos) << error.message;
  }
}

TEST_F(ManualViewer, AMissingFileIsTheFileError) {
  try {
    ShowManual(program);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }
}

}  // namespace
