/*
 * Draws a combination from a generator seeded by the clock. Each request reads the time anew and
 * keeps no generator state, so two requests within the same hundredth of a second give the same
 * numbers.
 */
#include "determine/random_numbers.h"

#include <algorithm>

#include "determine/determination_screen.h"
#include "program.h"

namespace {

constexpr DeterminationMethod kRandomMethod{"Zufallsz", true};

}  // namespace

// At 10:30:15.20 the low half is 10 * 256 + 30 = 2590 and the high half 15 * 256 + 20 = 3860.
std::uint32_t TimeSeed(const TimeOfDay& time) {
  const auto low = static_cast<std::uint32_t>(time.hour * 256 + time.minute);
  const auto high = static_cast<std::uint32_t>(time.second * 256 + time.hundredth);
  return (high << 16) | low;
}

// The unsigned product wraps modulo 2^32, which the generator relies on. From state 1 the upper
// half becomes 2056, so the draw is 6; a draw can also be 0, which callers must reject.
int NextDraw(std::uint32_t& state) {
  state = state * 134775813u + 1u;
  return static_cast<int>((state >> 16) % 50u);
}

Combination RandomCombination(std::uint32_t seed, int numberCount) {
  Combination combination;
  combination.count = numberCount;
  std::uint32_t state = seed;
  do {
    combination.at(1) = static_cast<std::uint8_t>(NextDraw(state));
  } while (combination.at(1) == 0);
  for (int i = 2; i <= numberCount; ++i) {
    std::uint8_t& number = combination.at(i);
    number = static_cast<std::uint8_t>(NextDraw(state));
    // Scans until one whole scan found the number neither 0 nor taken.
    bool replaced;
    do {
      replaced = false;
      // A replacement is compared only with the places still ahead in this scan. After 5 and 9, a
      // drawn 9 may be replaced by 5 at the second place, which only another scan notices.
      for (int earlier = 1; earlier < i; ++earlier) {
        if (number == combination.at(earlier) || number == 0) {
          number = static_cast<std::uint8_t>(NextDraw(state));
          replaced = true;
        }
      }
    } while (replaced);
  }
  std::sort(combination.number.begin(), combination.number.begin() + numberCount);
  return combination;
}

void RandomNumbers(Program& program, std::string_view title, const DeterminationKind& kind) {
  DeterminationScreen(program, title, kind, kRandomMethod, [](Program& p, DeterminationVisit& visit) {
    visit.combination = RandomCombination(TimeSeed(p.screen.console.Now()), visit.numberCount);
    return Produced::kNext;
  });
}
