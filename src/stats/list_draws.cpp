/*
 * Shows the draws as a scrolling list and prints a chosen range of them. ListDraws holds the
 * current draw number, limits it, lets ShowList paint that draw as the bar with up to ten later
 * draws under it, then reads one key. Movement keys go through Moved, D opens PrintDialogue and
 * Esc ends the loop. DrawLabel and DrawValuesText also build the paper rows of PrintDraws, so a
 * change to them alters screen and print alike.
 */
#include "stats/list_draws.h"

#include "platform/cp437.h"
#include "platform/printer.h"
#include "program.h"
#include "screen/draw_range.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/printer_check.h"
#include "screen/text.h"
#include "stats/print_draws.h"

namespace {

constexpr int kListColumn = 13;
constexpr int kBarRow = 9;
constexpr int kFollowingRows = 10;  // rows 10..19 under the bar
constexpr int kListWidth = 65;
constexpr int kValueWidths[7] = {8, 7, 7, 7, 7, 7, 8};
constexpr int kDateWidth = 10;
// Today's mode writes each row's date before its number, from column 2.
constexpr int kDatedLabelWidth = kDateWidth + 5;

void ShowList(Program& program, int current) {
  Console& console = program.screen.console;
  const ColourScheme& colours = program.screen.colours;
  const int labelWidth = program.drawDay.IsToday() ? kDatedLabelWidth : 4;
  // The label grows to the left, so the values start at column 17 in both modes: 13 + 4 - 4 = 13
  // for the bare number, 13 + 4 - 15 = 2 with the date.
  const int labelColumn = kListColumn + 4 - labelWidth;
  console.GoTo(labelColumn, kBarRow);
  console.SetForeground(colours.background);
  console.SetBackground(colours.text);
  console.Write(DrawLabel(program, current, labelWidth));
  console.SetBackground(colours.numbers);
  console.Write(DrawValuesText(program.archive, current));
  console.SetBackground(colours.background);

  for (int row = kBarRow + 1; row <= kBarRow + kFollowingRows; ++row) {
    const int draw = current + row - kBarRow;
    if (draw > program.drawCount) {
      // Blanks wipe what an earlier list position left here. They reach column 77 in both modes:
      // 65 from column 13, or 65 + 15 - 4 = 76 from column 2.
      WriteAt(program.screen, labelColumn, row, colours.text,
              std::string(static_cast<std::size_t>(kListWidth + labelWidth - 4), ' '));
    } else {
      WriteAt(program.screen, labelColumn, row, colours.text, DrawLabel(program, draw, labelWidth));
      WriteAt(program.screen, kListColumn + 4, row, colours.numbers, DrawValuesText(program.archive, draw));
    }
  }
  ShowInfoLines(program.screen, colours.infoText, Cp437("Bitte wählen Sie mit den Pfeiltasten (hoch/runter) bzw."),
                "Bild (hoch/runter) den Listbereich der Zahlen.   D = Drucken   Esc = Ende");
}

// The new current draw after an extended key; other keys leave it.
int Moved(const Program& program, int current, std::uint8_t scanCode) {
  switch (scanCode) {
    case kScanUp:
      return current - 1;
    case kScanDown:
      return current + 1;
    case kScanPageUp:
      // May run past either end, such as from draw 5 to -5; ListDraws limits the result before it
      // is shown.
      return current - 10;
    case kScanPageDown:
      return current + 10;
    case kScanHome:
      return 1;
    case kScanEnd:
      return program.drawCount;
    default:
      return current;
  }
}

// Asks for the range and prints it; true when the list screen is to be left
// (Esc in the printer message or during printing).
bool PrintDialogue(Program& program) {
  bool leave = false;
  if (const std::optional<DrawRange> range = AskDrawRange(program, kPrintRange)) {
    // Starts as a key other than Esc, so leave stays false unless CheckPrinter puts Esc here.
    char key = 'd';
    if (CheckPrinter(program.screen, *program.printer, kSwitchOnPrinterListLine, key) && PrintDraws(program, *range)) {
      return true;
    }
    leave = key == kEscKey;
  }
  // Wipes the row of the range prompt, since ShowList repaints only rows 9 to 19 and the info
  // lines.
  CentreText(program.screen, kPrintRange.row, program.screen.colours.text, std::string(69, ' '));
  return leave;
}

}  // namespace

std::string DrawLabel(const Program& program, int draw, int width) {
  if (!program.drawDay.IsToday()) return RightAligned(draw, width);
  // Draw n is entry n - 1, so the bounds are tested before the index is formed.
  const bool held = draw >= 1 && draw <= static_cast<int>(program.datedDraws.size());
  const std::string date =
      held ? DateText(program.datedDraws[static_cast<std::size_t>(draw - 1)].date) : std::string(kDateWidth, ' ');
  return date + RightAligned(draw, width - kDateWidth);
}

std::string DrawValuesText(const DrawArchive& archive, int draw) {
  std::string text;
  for (int field = 0; field <= kZZ; ++field) text += RightAligned(archive.at(field, draw), kValueWidths[field]);
  return text;
}

void ListDraws(Program& program, std::string_view title) {
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, program.screen.colours.title, title);
  WriteAt(program.screen, 7, 7, program.screen.colours.text,
          program.drawDay.IsToday() ? kDatedDrawListHeader : kDrawListHeader);

  int current = 1;
  for (;;) {
    // The upper limit comes first, so with a draw count of 0 the list settles on draw 1.
    if (current > program.drawCount) current = program.drawCount;
    if (current < 1) current = 1;
    ShowList(program, current);
    const Key key = program.screen.console.ReadKey();
    if (key.code == kEscKey) break;
    if (key.code == 'd' || key.code == 'D') {
      if (PrintDialogue(program)) break;
    } else if (key.IsExtended()) {
      current = Moved(program, current, key.scanCode);
    }
  }
}
