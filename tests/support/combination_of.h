// A combination built from its numbers, for the determination tests.
#pragma once

#include <cstdint>
#include <vector>

#include "determine/combination.h"

// The numbers at positions 1..n, count n.
inline Combination CombinationOf(const std::vector<int>& numbers) {
  Combination combination;
  combination.count = static_cast<int>(numbers.size());
  for (int position = 1; position <= combination.count; ++position) {
    combination.at(position) = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(position - 1)]);
  }
  return combination;
}
