#include "determine/most_drawn_numbers.h"

#include "determine/systematic_numbers.h"
#include "program.h"

namespace {

constexpr DeterminationMethod kMostDrawnMethod{"Meistgez", false};

}  // namespace

void MostDrawnNumbers(Program& program, std::string_view title, int numberCount) {
  WalkScreen(program, title, numberCount, kMostDrawnMethod,
             [](const Program& p, int place) { return p.frequencies.at(place).number; });
}
