// One determined combination: up to 26 numbers 1..49 in the order the method
// gives them, and its two outputs, the line of a game-number file and the
// printed line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kMaxNumberCount = 26;

struct Combination {
  int count = 0;  // NumberCount, 1..26
  std::array<std::uint8_t, kMaxNumberCount> number{};

  // Positions 1..count.
  std::uint8_t& at(int position);
  std::uint8_t at(int position) const { return const_cast<Combination&>(*this).at(position); }
};

// "*", each number right-aligned in 2 characters, "*", CR LF.
std::string GameNumberLine(const Combination& combination);
// The count right-aligned in 2, ")", the first number in 2, every further one
// in 3, CR LF: " 1) 3  7 14 21 33 45".
std::string PrintedLine(std::uint32_t printedCounter, const Combination& combination);
