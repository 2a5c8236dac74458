/*
 * Finds how far back from a chosen draw one must go until each of the 49 numbers has appeared.
 * ShowTimeSpan reads the start draw, lets FindTimeSpan walk back to the oldest draw needed, and
 * then counts the numbers of exactly that span for the grid. Each round redraws the screen, until
 * Esc.
 */
#include "stats/time_span.h"

#include <array>
#include <string>

#include "archive/draw_files.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "stats/frequency_count.h"

TimeSpan FindTimeSpan(const DrawArchive& archive, int startDraw) {
  std::array<bool, kNumbers + 1> drawn{};  // index 0 takes a ZZ of 0
  int missing = kNumbers;
  for (int draw = startDraw; draw >= 1; --draw) {
    for (int field = 0; field <= kZZ; ++field) {
      const std::uint8_t value = archive.at(field, draw);
      // Tested before the mark is set, so a repeated number lowers missing only once.
      if (value != 0 && !drawn[value]) --missing;
      drawn[value] = true;
    }
    // Checked after the whole draw: if the last missing number turns up in draw 262, the result is
    // 262 with all its fields included.
    if (missing == 0) return {draw, true};
  }
  return {1, false};
}

void ShowTimeSpan(Program& program, std::string_view title) {
  const ColourScheme& colours = program.screen.colours;
  do {
    DrawScreenFrame(program.screen, Status(program));
    CentreText(program.screen, 5, colours.title, title);
    ShowInfoLines(program.screen, colours.infoText, Cp437("Ab welcher Ziehung soll rückwerts ermittelt werden ?"),
                  "Esc = Ende");
    CentreText(program.screen, 7, colours.text, Cp437("  ab Ziehung        rückwerts bis Ziehung >     "));
    const auto drawCount = static_cast<std::int16_t>(program.drawCount);
    // The start draw must lie between 100 and the newest draw, which is also the value handed to
    // the field as its preset.
    const NumberFieldUse field{
        .column = 28, .row = 7, .width = 4, .colours = FieldColoursOf(colours), .low = 100, .high = drawCount};
    const std::optional<std::int16_t> typed = NumberField(program.screen, field, drawCount);
    if (!typed) return;
    const int startDraw = *typed;

    const TimeSpan span = FindTimeSpan(program.archive, startDraw);
    // The search ran backwards, but a DrawRange takes the older draw first.
    FrequencyTable table = CountFrequencies(program.archive, {span.oldestDraw, startDraw});
    SortFrequencyTable(table);
    WriteAt(program.screen, 60, 7, colours.numbers, std::to_string(span.oldestDraw));
    CentreText(program.screen, 9, colours.text,
               span.allDrawn ? Cp437Text(" wurden alle 49 Zahlen mindestens 1 mal gezogen ")
                             : Cp437Text(" Nicht alle 49 Zahlen wurden in diesem Zeitraum gezogen "));
    ShowCountGrid(program, table);
    ShowInfoLines(program.screen, colours.infoText, "Taste = Nochmal Zahlen Zeitraum ermitteln", "Esc = Ende");
    // An extended key is one key: its second code is no field input.
  } while (program.screen.console.ReadKey().code != kEscKey);
}
