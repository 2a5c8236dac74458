/*
 * Counts how often each number fell in a range the user enters and shows the result as a grid,
 * again and again until Esc. The table is local to each pass, so the program's own frequency table
 * stays untouched.
 */
#include "stats/frequency_count.h"

#include "archive/draw_files.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/draw_range.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/text.h"

void ShowCountGrid(Program& program, const FrequencyTable& table) {
  for (int k = 1; k <= kNumbers; ++k) {
    // Seven entries fill a column, and columns stand 11 apart: k = 1 lands at (4, 12), k = 7 at
    // (4, 18), k = 8 at (15, 12) and k = 49 at (70, 18).
    const int column = 4 + 11 * ((k - 1) / 7);
    const int row = 12 + (k - 1) % 7;
    WriteNumber(program.screen, column, row, program.screen.colours.numbers, table.at(k).number, 2);
    WriteAt(program.screen, column + 2, row, program.screen.colours.text, "=>" + RightAligned(table.at(k).count, 3));
  }
}

void CountNumbers(Program& program, std::string_view title) {
  do {
    DrawScreenFrame(program.screen, Status(program));
    CentreText(program.screen, 5, program.screen.colours.title, title);
    const std::optional<DrawRange> range = AskDrawRange(program, kCountRange);
    if (!range) return;

    FrequencyTable table = CountFrequencies(program.archive, *range);
    // The grid shows the table in its stored order, so sorting has to come first.
    SortFrequencyTable(table);
    CentreText(program.screen, 9, program.screen.colours.text, " wurden alle 49 Zahlen so oft, wie folgt gezogen ");
    ShowCountGrid(program, table);
    ShowInfoLines(program.screen, program.screen.colours.infoText, Cp437("Taste = Nochmal Zahlen zählen"),
                  "Esc = Ende");
    // An extended key is one key: its second code is no field input.
  } while (program.screen.console.ReadKey().code != kEscKey);
}
