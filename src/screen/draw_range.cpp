#include "screen/draw_range.h"

#include "platform/cp437.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "screen/text.h"

std::optional<std::pair<int, int>> AskDrawRange(Screen& screen, int drawCount, const DrawRangeUse& use) {
  const ColourScheme& colours = screen.colours;
  const auto lastDraw = static_cast<std::int16_t>(drawCount);

  ShowInfoLines(screen, colours.infoText, Cp437(use.firstPrompt), "Esc = Ende");
  WriteAt(screen, use.firstLabelColumn, use.row, colours.text, Cp437(use.firstLabel));
  const std::optional<std::int16_t> first =
      NumberField(screen, use.firstFieldColumn, use.row, 4, colours.text, colours.numbers, 1, lastDraw, 1);
  if (!first) return std::nullopt;

  ShowInfoLines(screen, colours.infoText, Cp437(use.secondPrompt), Cp437(use.secondPromptLine2));
  WriteAt(screen, use.secondLabelColumn, use.row, colours.text, "bis Ziehung");
  const auto low = static_cast<std::int16_t>(*first + use.secondLowAbove);
  const std::optional<std::int16_t> last =
      NumberField(screen, use.secondFieldColumn, use.row, 4, colours.text, colours.numbers, low, lastDraw, lastDraw);
  if (!last) return std::nullopt;
  return std::pair<int, int>{*first, *last};
}
