/*
 * Builds on std::to_string; the grouped forms take the sign off first, so that the dots and the
 * cents are worked out on an unsigned magnitude.
 */
#include "platform/number_text.h"

std::string RightAligned(long long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

namespace {

// Taken as unsigned, so that the most negative value has its magnitude too.
unsigned long long Magnitude(long long value) {
  return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

std::string GroupedDigits(unsigned long long value) {
  std::string digits = std::to_string(value);
  // Goes from right to left, so that an insertion does not shift the places still to come: 1234567
  // gets its dots at 4, then at 1.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ".");
  return digits;
}

}  // namespace

std::string Grouped(long long value) { return (value < 0 ? "-" : "") + GroupedDigits(Magnitude(value)); }

std::string EuroAmount(long long cents) {
  const unsigned long long magnitude = Magnitude(cents);
  const unsigned long long rest = magnitude % 100;
  // The sign is taken from cents because the euro part of -5 is 0 and has none.
  return (cents < 0 ? "-" : "") + GroupedDigits(magnitude / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}
