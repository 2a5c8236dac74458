/*
 * Lets the user type combinations, with 1..k as the first presets. The presets live outside the
 * function given to DeterminationScreen and are captured by reference, so what one entry leaves in
 * them is offered by the next.
 */
#include "determine/own_numbers.h"

#include "determine/number_entry.h"
#include "program.h"

namespace {

constexpr DeterminationMethod kOwnNumbersMethod{"Eigeneza", true};

}  // namespace

void OwnNumbers(Program& program, std::string_view title, const DeterminationKind& kind) {
  Combination presets;
  presets.count = kind.numberCount;
  for (int position = 1; position <= kind.numberCount; ++position)
    presets.at(position) = static_cast<std::uint8_t>(position);
  DeterminationScreen(program, title, kind, kOwnNumbersMethod,
                      [&](Program& p, DeterminationVisit& visit) { return NumberEntry(p, visit, presets); });
}
