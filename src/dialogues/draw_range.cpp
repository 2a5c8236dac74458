/*
 * Asks for the first and last draw of a range on one row, the second question depending on the
 * first answer. Esc in either field gives no range at all, even if the first number was already
 * entered.
 */
#include "dialogues/draw_range.h"

#include "platform/cp437.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/text.h"

std::optional<DrawRange> AskDrawRange(Program& program, const DrawRangeUse& use) {
  const ColourScheme& colours = program.colours;
  const auto drawCount = static_cast<std::int16_t>(program.drawCount);

  ShowInfoLines(program, colours.infoText, Cp437(use.firstPrompt), "Esc = Ende");
  WriteAt(program, use.firstLabelColumn, use.row, colours.text, Cp437(use.firstLabel));
  // Starts at draw 1, and the second field at the newest draw, so accepting both presets selects
  // the whole archive.
  const std::optional<std::int16_t> first =
      NumberField(program, use.firstFieldColumn, use.row, 4, colours.text, colours.numbers, 1, drawCount, 1);
  if (!first) return std::nullopt;

  ShowInfoLines(program, colours.infoText, Cp437(use.secondPrompt), Cp437(use.secondPromptLine2));
  WriteAt(program, use.secondLabelColumn, use.row, colours.text, "bis Ziehung");
  // The caller sets the smallest distance: with secondLowAbove 1 and a first draw of 100, the
  // second field starts at 101.
  const auto low = static_cast<std::int16_t>(*first + use.secondLowAbove);
  const std::optional<std::int16_t> last =
      NumberField(program, use.secondFieldColumn, use.row, 4, colours.text, colours.numbers, low, drawCount, drawCount);
  if (!last) return std::nullopt;
  return DrawRange{*first, *last};
}
