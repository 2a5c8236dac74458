/*
 * Lists the draws of a range that contain one number from 1 to 49. SearchNumber asks for the
 * number and then the range, and gives the HitList from FindHits to ShowHits, which scrolls a
 * window of nine entries over it. Esc at any of these three steps leaves the search, while Space
 * under the list starts a new round on a freshly drawn screen.
 */
#include "stats/number_search.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "program.h"
#include "screen/draw_range.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "stats/hit_list.h"
#include "stats/list_draws.h"

namespace {

constexpr int kListColumn = 13;
constexpr int kFirstRow = 11;
constexpr int kWindowRows = 9;

// Entries top..top + 8 on rows 11..19; an entry past the last hit is draw 0,
// whose slot holds zeros, so it shows 0 in every column.
void ShowWindow(Program& program, const HitList& list, int top) {
  for (int row = kFirstRow; row < kFirstRow + kWindowRows; ++row) {
    // Entries count from 1: with top 3, row 11 shows entry 3 and row 19 shows entry 11.
    const int draw = list.Entry(top + row - kFirstRow);
    WriteAt(program.screen, kListColumn, row, program.screen.colours.numbers,
            RightAligned(draw, 4) + DrawValuesText(program.archive, draw));
  }
}

// The list under its window until Space (true: search again) or Esc (false).
bool ShowHits(Program& program, const HitList& list) {
  // Counting at least nine rows keeps top at 1 for a short list, since rows - 8 is then 1.
  const int rows = std::max(list.hits, kWindowRows);
  int top = 1;
  for (;;) {
    ShowWindow(program, list, top);
    if (list.truncated) {
      ShowInfoLines(program.screen, program.screen.colours.infoText,
                    " Mehr als " + std::to_string(kMaxHits) + " Treffer: nur die ersten " + std::to_string(kMaxHits) +
                        " werden gezeigt ",
                    " Pfeiltasten = Listbereich    Leertaste = Nochmal    Esc = Ende ");
    } else {
      ShowInfoLines(program.screen, program.screen.colours.infoText,
                    Cp437(" Wählen Sie mit den Pfeiltasten (hoch/runter) den Listbereich der Zahlen."),
                    " Leertaste = Nochmal    Esc = Ende ");
    }
    const Key key = program.screen.console.ReadKey();
    if (key.code == ' ') return true;
    if (key.code == kEscKey) return false;
    // The last window is always full: with 12 hits top stops at 4, which shows entries 4 to 12.
    if (key == ExtendedKey(kScanDown) && top < rows - 8) ++top;
    if (key == ExtendedKey(kScanUp) && top > 1) --top;
  }
}

}  // namespace

void SearchNumber(Program& program, std::string_view title) {
  const ColourScheme& colours = program.screen.colours;
  for (;;) {
    DrawScreenFrame(program.screen, Status(program));
    CentreText(program.screen, 5, colours.title, title);
    ShowInfoLines(program.screen, colours.infoText,
                  Cp437(" Geben Sie ein welche Zahl von 1 bis 49 Sie heraussuchen möchten "), "Esc = Ende");
    program.screen.console.GoTo(15, 7);
    program.screen.console.Write("Zahl ");  // in the foreground the info lines leave set
    const std::optional<std::int16_t> number = SearchNumberField(
        program.screen,
        {.column = 19, .row = 7, .width = 2, .colours = FieldColoursOf(colours), .low = 1, .high = kNumbers});
    if (!number) break;
    const std::optional<DrawRange> range = AskDrawRange(program, kSearchRange);
    if (!range) break;
    // The undated header fits in today's mode too, because ShowWindow writes the bare draw number
    // in four characters; they end at column 16, under the Nr of the header.
    WriteAt(program.screen, 7, 9, colours.text, kDrawListHeader);
    if (!ShowHits(program, FindHits(program.archive, *number, *range))) break;
  }
}
