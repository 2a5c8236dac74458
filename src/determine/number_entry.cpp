/*
 * Takes a combination from the keyboard one position at a time, writing each accepted number
 * straight into the caller's presets. The visit gets its copy only after the last position, so Esc
 * leaves the visit's combination as it was, while presets keep the numbers accepted so far.
 */
#include "determine/number_entry.h"

#include <string>

#include "platform/cp437.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/text.h"

namespace {

// Looks only at positions before the given one, since later ones still hold presets that the user
// may yet replace. With presets 1..6, typing 2 at position 1 is accepted; Return on the 2 offered
// at position 2 is then refused.
bool StandsBefore(const Combination& combination, int position, int value) {
  for (int earlier = 1; earlier < position; ++earlier) {
    if (combination.at(earlier) == value) return true;
  }
  return false;
}

}  // namespace

Produced NumberEntry(Program& program, DeterminationVisit& visit, Combination& presets) {
  const ColourScheme& colours = program.screen.colours;
  const NumberFieldUse field{
      .column = 37, .row = 10, .width = 2, .colours = FieldColoursOf(colours), .low = 1, .high = 49};
  ShowStatusRow(program, visit);
  ShowCombination(program, presets, 1);
  for (int position = 1; position <= presets.count; ++position) {
    ShowInfoLines(program.screen, colours.infoText, Cp437("Bitte geben Sie ihre Zahlen ein oder übernehmen Sie die"),
                  "voreingestellten Zahlen mit Return     Esc  =  Ende");
    for (;;) {
      const std::optional<std::int16_t> typed =
          NumberField(program.screen, field, static_cast<std::int16_t>(presets.at(position)));
      if (!typed) return Produced::kCancelled;
      const int value = *typed;
      if (!StandsBefore(presets, position, value)) {
        // The field's limits of 1 and 49 let the value fit the narrower type.
        presets.at(position) = static_cast<std::uint8_t>(value);
        break;
      }
      ShowInfoLines(program.screen, colours.infoText, "Eine Zahl kann nicht doppelt eingegeben werden",
                    "Bitte geben Sie eine andere Zahl ein !     Esc  =  Ende");
    }
    ShowCombination(program, presets, position + 1);
  }
  WriteAt(program.screen, 36, 10, colours.text, std::string(8, ' '));
  visit.combination = presets;
  return Produced::kNext;
}
