/*
 * Gives checked access to a combination's numbers and builds its two text lines, both of which
 * read each number through at().
 */
#include "determine/combination.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/runtime_error.h"

std::uint8_t& Combination::at(int position) {
  // The upper bound is capped at the array's size, so a count above 26 cannot lead past its end;
  // with count 0 no position is valid.
  CheckRange(position, 1, std::min(count, kMaxNumberCount), "Combination");
  return number[static_cast<std::size_t>(position - 1)];
}

std::string GameNumberLine(const Combination& combination) {
  std::string line = "*";
  for (int position = 1; position <= combination.count; ++position) line += RightAligned(combination.at(position), 2);
  return line + "*\r\n";
}

std::string PrintedLine(std::uint32_t printedCounter, const Combination& combination) {
  std::string line = RightAligned(printedCounter, 2) + ")";
  for (int position = 1; position <= combination.count; ++position) {
    line += RightAligned(combination.at(position), position == 1 ? 2 : 3);
  }
  return line + "\r\n";
}
