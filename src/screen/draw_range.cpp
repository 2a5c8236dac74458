/*
 * Runs two number fields in turn on one row, both from a single NumberFieldUse that is changed in
 * between. The first answer sets the lower limit of the second, so their order is fixed. Leaving
 * either field ends the entry without a result.
 */
#include "screen/draw_range.h"

#include "platform/cp437.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "screen/text.h"

std::optional<std::pair<int, int>> AskDrawRange(Screen& screen, int drawCount, const DrawRangeUse& use) {
  const ColourScheme& colours = screen.colours;
  const auto lastDraw = static_cast<std::int16_t>(drawCount);
  NumberFieldUse field{.column = use.firstFieldColumn,
                       .row = use.row,
                       .width = 4,
                       .colours = FieldColoursOf(colours),
                       .low = 1,
                       .high = lastDraw};

  ShowInfoLines(screen, colours.infoText, Cp437(use.firstPrompt), "Esc = Ende");
  WriteAt(screen, use.firstLabelColumn, use.row, colours.text, Cp437(use.firstLabel));
  const std::optional<std::int16_t> first = NumberField(screen, field, 1);
  if (!first) return std::nullopt;

  // The last draw: the same field at its own column, from the first draw on.
  ShowInfoLines(screen, colours.infoText, Cp437(use.secondPrompt), Cp437(use.secondPromptLine2));
  WriteAt(screen, use.secondLabelColumn, use.row, colours.text, "bis Ziehung");
  field.column = use.secondFieldColumn;
  // With secondLowAbove 10 and a first draw of 5, typed values start at 15.
  field.low = static_cast<std::int16_t>(*first + use.secondLowAbove);
  // With drawCount 0 the offered 0 lies below low, so Return ends the entry as Esc does.
  const std::optional<std::int16_t> last = NumberField(screen, field, lastDraw);
  if (!last) return std::nullopt;
  return std::pair<int, int>{*first, *last};
}
