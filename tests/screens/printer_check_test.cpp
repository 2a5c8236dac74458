// The printer check on the scripted console: what the message shows, which
// key it leaves and when the screen may print.
#include "screen/printer_check.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/frame.h"
#include "support/screen_test.h"

namespace {

constexpr char kEsc = 27;
const std::string kFirstLine = "Drucker nicht bereit oder kein Papier mehr vorhanden !";

class PrinterCheck : public ScreenTest {
 protected:
  void SetUp() override {
    program.screen.colours.infoText = 2;
    program.screen.colours.title = 13;
    ShowInfoLines(program.screen, program.screen.colours.infoText, "info one", "info two");
  }

  // Runs the check with the keys; the check must return by itself.
  bool Check(const std::string& keys, std::string_view secondLine = kSwitchOnPrinterLine) {
    backend.Type(keys);
    bool print = false;
    EXPECT_FALSE(RunUntilScriptEnd([&] { print = CheckPrinter(program.screen, *program.printer, secondLine, key); }))
        << "the check waited for more keys";
    return print;
  }

  char key = 'd';
};

TEST_F(PrinterCheck, ReadyPrinterPrintsAtOnceWithoutMessageOrKey) {
  EXPECT_TRUE(Check(""));
  EXPECT_EQ(key, 'd');
  EXPECT_EQ(printer.readyCalls, 1);
  EXPECT_EQ(TextAt(36, 22, 8), "info one");
  EXPECT_EQ(TextAt(36, 23, 8), "info two");
}

TEST_F(PrinterCheck, MessageStandsCentredInTitleColourOnTheInfoRows) {
  struct Case {
    const char* secondLine;
    int column;  // 40 - (62 div 2)
  };
  for (const Case& c : {Case{kSwitchOnPrinterLine, 9}, Case{kSwitchOnPrinterListLine, 9}}) {
    SCOPED_TRACE(c.secondLine);
    printer.ready = false;
    Check(" ", c.secondLine);
    EXPECT_EQ(TextAt(2, 22, 78), std::string(11, ' ') + kFirstLine + std::string(13, ' '));
    EXPECT_EQ(TextAt(2, 23, 78), std::string(7, ' ') + c.secondLine + std::string(9, ' '));
    EXPECT_EQ(ColourAt(13, 22), (CellColour{13, 0, false}));
    EXPECT_EQ(ColourAt(66, 22), (CellColour{13, 0, false}));
    EXPECT_EQ(ColourAt(c.column, 23), (CellColour{13, 0, false}));
    EXPECT_EQ(ColourAt(70, 23), (CellColour{13, 0, false}));
  }
}

TEST_F(PrinterCheck, TitleColourBlinksWhenItHasBlinkBits) {
  program.screen.colours.title = 16 + 12;
  printer.ready = false;
  Check(" ");
  EXPECT_EQ(ColourAt(13, 22), (CellColour{12, 0, true}));
}

TEST_F(PrinterCheck, KeyAtTheMessageDecidesTogetherWithTheSecondAnswer) {
  struct Case {
    bool readyAfterKey;
    std::string keys;
    bool print;
    char key;
  };
  const Case cases[] = {
      {true, " ", true, ' '},        // switched on, space
      {true, "x", true, 'x'},        // switched on, another key
      {true, "\x1B", false, kEsc},   // switched on, but Esc
      {false, " ", false, ' '},      // still off: nothing printed, no second message
      {false, "\x1B", false, kEsc},  // still off, Esc
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    printer.readyAnswers = {false, c.readyAfterKey};
    key = 'd';
    EXPECT_EQ(Check(c.keys), c.print);
    EXPECT_EQ(key, c.key);
  }
}

TEST_F(PrinterCheck, ExtendedKeyAtTheMessageIsOneKeyPress) {
  printer.ready = false;
  backend.Extended(68);  // F10, whose scan code is the letter D
  backend.Type("z");
  bool print = true;
  RunUntilScriptEnd([&] { print = CheckPrinter(program.screen, *program.printer, kSwitchOnPrinterLine, key); });
  EXPECT_FALSE(print);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(console.ReadKey(), PlainKey('z'));
}

}  // namespace
