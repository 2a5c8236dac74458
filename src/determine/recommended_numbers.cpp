#include "determine/recommended_numbers.h"

#include "archive/draw_files.h"
#include "determine/number_entry.h"
#include "program.h"

namespace {

constexpr DeterminationMethod kRecommendationMethod{"Eigeneza", true};

}  // namespace

void RecommendedNumbers(Program& program, std::string_view title, int numberCount) {
  SortFrequencyTable(program.frequencies);
  Combination presets;
  presets.count = numberCount;
  for (int place = 1; place <= numberCount; ++place) presets.at(place) = program.frequencies.at(place).number;
  DeterminationScreen(program, title, numberCount, kRecommendationMethod,
                      [&](Program& p, DeterminationVisit& visit) { return NumberEntry(p, visit, presets); });
}
