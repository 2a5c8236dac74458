#include "platform/number_text.h"

std::string RightAligned(long long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

std::string EuroAmount(long long cents) {
  // Taken as unsigned, so that the most negative value has its magnitude too.
  const unsigned long long magnitude = cents < 0 ? 0ULL - static_cast<unsigned long long>(cents)
                                                   : static_cast<unsigned long long>(cents);
  std::string euros = std::to_string(magnitude / 100);
  for (std::size_t at = euros.size(); at > 3; at -= 3) euros.insert(at - 3, ".");
  const unsigned long long rest = magnitude % 100;
  return (cents < 0 ? "-" : "") + euros + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}
