/*
 * Steps through combinations in ascending order, one per request, and turns positions into numbers
 * through numberAt. WalkScreen keeps the walk between requests: the first shows the start, later
 * ones advance it, and after the last combination it begins again and reports kFirstAgain.
 */
#include "determine/systematic_numbers.h"

#include "platform/runtime_error.h"
#include "program.h"

namespace {

constexpr DeterminationMethod kSystematicMethod{"Systemat", false};

// The largest value of loop i (0..5): 50 - k for p1, ..., 55 - k for p6.
int LoopEnd(const CombinationWalk& walk, int i) { return 50 - walk.numberCount + i; }

void FillCombination(const Program& program, const CombinationWalk& walk, std::uint8_t (*numberAt)(const Program&, int),
                     Combination& combination) {
  combination.count = walk.numberCount;
  for (int place = 1; place <= walk.numberCount; ++place) {
    combination.at(place) = numberAt(program, WalkPosition(walk, place));
  }
}

}  // namespace

CombinationWalk StartWalk(int numberCount) {
  // The walk has six loops whatever the count, so fewer than six numbers cannot be represented.
  CheckRange(numberCount, 6, kMaxNumberCount, "CombinationWalk");
  return CombinationWalk{numberCount, {1, 2, 3, 4, 5, 6}};
}

bool AdvanceWalk(CombinationWalk& walk) {
  // Finds the innermost loop not yet at its end. For k = 6, {1, 2, 3, 4, 48, 49} has the last two
  // at their ends, so the 4 becomes 5 and the next step is {1, 2, 3, 5, 6, 7}.
  int i = 5;
  while (i >= 0 && walk.loop[static_cast<std::size_t>(i)] == LoopEnd(walk, i)) --i;
  if (i < 0) return false;
  ++walk.loop[static_cast<std::size_t>(i)];
  for (int inner = i + 1; inner < 6; ++inner) {
    walk.loop[static_cast<std::size_t>(inner)] = walk.loop[static_cast<std::size_t>(inner - 1)] + 1;
  }
  return true;
}

int WalkPosition(const CombinationWalk& walk, int place) {
  CheckRange(place, 1, walk.numberCount, "CombinationWalk");
  // For k = 8, places 6, 7 and 8 give p6, p6 + 1 and p6 + 2; p6 stops at 47 so that the run ends
  // at 49.
  return place <= 5 ? walk.loop[static_cast<std::size_t>(place - 1)] : walk.loop[5] + place - 6;
}

void WalkScreen(Program& program, std::string_view title, const DeterminationKind& kind,
                const DeterminationMethod& method, std::uint8_t (*numberAt)(const Program&, int)) {
  CombinationWalk walk = StartWalk(kind.numberCount);
  bool started = false;
  DeterminationScreen(program, title, kind, method, [&](Program& p, DeterminationVisit& visit) {
    Produced produced = Produced::kNext;
    if (started && !AdvanceWalk(walk)) {
      walk = StartWalk(kind.numberCount);
      produced = Produced::kFirstAgain;
    }
    started = true;
    FillCombination(p, walk, numberAt, visit.combination);
    return produced;
  });
}

void SystematicNumbers(Program& program, std::string_view title, const DeterminationKind& kind) {
  WalkScreen(program, title, kind, kSystematicMethod,
             [](const Program&, int position) { return static_cast<std::uint8_t>(position); });
}
