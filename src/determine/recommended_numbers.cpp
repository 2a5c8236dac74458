/*
 * Sorts the frequency table and offers its first k places as presets for the same entry that the
 * own numbers use. The table is read once per visit, before the screen starts; later entries begin
 * with whatever the user left in the presets.
 */
#include "determine/recommended_numbers.h"

#include "archive/draw_files.h"
#include "determine/number_entry.h"
#include "program.h"

namespace {

constexpr DeterminationMethod kRecommendationMethod{"Eigeneza", true};

}  // namespace

void RecommendedNumbers(Program& program, std::string_view title, const DeterminationKind& kind) {
  // Must come before the presets are read, because place 1 counts as the most drawn number only in
  // a sorted table.
  SortFrequencyTable(program.frequencies);
  Combination presets;
  presets.count = kind.numberCount;
  for (int place = 1; place <= kind.numberCount; ++place) presets.at(place) = program.frequencies.at(place).number;
  DeterminationScreen(program, title, kind, kRecommendationMethod,
                      [&](Program& p, DeterminationVisit& visit) { return NumberEntry(p, visit, presets); });
}
