/*
 * Runs the systematic walk with a different numberAt: each position is looked up as a place in
 * program.frequencies when a combination is filled.
 */
#include "determine/most_drawn_numbers.h"

#include "determine/systematic_numbers.h"
#include "program.h"

namespace {

constexpr DeterminationMethod kMostDrawnMethod{"Meistgez", false};

}  // namespace

void MostDrawnNumbers(Program& program, std::string_view title, const DeterminationKind& kind) {
  WalkScreen(program, title, kind, kMostDrawnMethod,
             [](const Program& p, int place) { return p.frequencies.at(place).number; });
}
