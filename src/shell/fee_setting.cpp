/*
 * Turns the variable's text into cents, keeping no fee (0) apart from unusable text (nothing).
 */
#include "shell/fee_setting.h"

#include <string_view>

#include "archive/draw_date.h"

std::optional<std::int64_t> FeeSetting(const char* value) {
  const std::string_view text = value == nullptr ? "" : value;
  if (text.empty()) return 0;
  const std::optional<int> cents = Digits(text, 6);
  if (!cents) return std::nullopt;
  return *cents;
}
