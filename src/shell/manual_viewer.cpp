#include "shell/manual_viewer.h"

#include <array>
#include <cstddef>
#include <string>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/text.h"

namespace {

constexpr std::size_t kManualLines = 200;
constexpr std::size_t kLineWidth = 78;
constexpr int kFirstRow = 7;
constexpr int kWindowRows = 13;

// Entries numbered 1..200; an entry past the file's end, or past 200, shows
// as a blank row.
struct Manual {
  std::array<std::string, kManualLines> lines;
  int lineCount = 0;

  const std::string& Entry(int number) const {
    static const std::string blank = " ";
    return number >= 1 && number <= static_cast<int>(kManualLines) ? lines[static_cast<std::size_t>(number - 1)]
                                                                   : blank;
  }
};

Manual ReadManual() {
  Manual manual;
  manual.lines.fill(" ");
  for (const std::string& line :
       ReadTextFile("hilfe.hlp", {kManualLines, kManualLines * kTextLineBytes}, "Hilfedatei hilfe.hlp").lines) {
    manual.lines[static_cast<std::size_t>(manual.lineCount++)] = line.substr(0, kLineWidth);
  }
  return manual;
}

// The text takes the foreground that the info lines leave set.
void ShowWindow(Program& program, const Manual& manual, int topLine) {
  Console& console = program.screen.console;
  for (int row = kFirstRow; row < kFirstRow + kWindowRows; ++row) {
    console.GoTo(2, row);
    console.Write(std::string(kLineWidth, ' '));
    console.GoTo(2, row);
    console.Write(manual.Entry(topLine + row - kFirstRow));
  }
}

}  // namespace

void ShowManual(Program& program) {
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, program.screen.colours.title, " Kugelfix - Bedienungsanleitung ");
  ShowInfoLines(program.screen, program.screen.colours.infoText, Cp437("Pfeiltasten (hoch/runter) = Weiter/Zurück"),
                "Esc = Ende");
  const Manual manual = ReadManual();

  // Up moves the text towards its end ("Weiter"), Down back ("Zurück"); the
  // text stops when the last line stands on the third row from the bottom.
  int topLine = 1;
  for (;;) {
    ShowWindow(program, manual, topLine);
    const Key key = program.screen.console.ReadKey();
    if (key.code == kEscKey) break;
    if (key == ExtendedKey(kScanUp) && topLine + 10 < manual.lineCount) ++topLine;
    if (key == ExtendedKey(kScanDown) && topLine > 1) --topLine;
  }
}
