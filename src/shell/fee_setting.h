// The fee per ticket and draw that today's mode adds to the stake: a setting
// of the environment, KUGELFIX_GEBUEHR, in euro cents.
#pragma once

#include <cstdint>
#include <optional>

inline constexpr char kFeeVariable[] = "KUGELFIX_GEBUEHR";

// The fee of the variable's value: none set or empty gives 0, one to six
// digits the cents; nothing for any other text.
std::optional<std::int64_t> FeeSetting(const char* value);
