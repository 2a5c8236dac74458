// The key choice of the menus.
#include "screen/menu_key.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/screen_test.h"

namespace {

using MenuKeyTest = ScreenTest;

TEST_F(MenuKeyTest, TakesDigitsInRangeOrEscAndBeepsAtEveryOtherCode) {
  const struct {
    const char* name;
    // An extended key arrives as two codes, each judged alone: 0 and 72 beep twice, while 0 and
    // '3' beep once and then choose 3. The braces keep the leading NUL, which a plain literal
    // would end at.
    std::string keys;
    char low, high;
    std::optional<char> result;  // nothing for Esc
    int beeps;
  } cases[] = {
      {"digit in range", "2", '1', '3', '2', 0},
      {"low and high themselves", "3", '1', '3', '3', 0},
      {"Esc", "\x1B", '1', '3', std::nullopt, 0},
      {"above, letter, typed e", "4xe2", '1', '3', '2', 3},
      {"below low", "0\x1B", '1', '3', std::nullopt, 1},
      {"zero as an entry", "0", '0', '9', '0', 0},
      {"Return and blank", "\r 1", '1', '6', '1', 2},
      {"extended Up: 0 and 72 refused", std::string{'\0', 72, 27}, '1', '3', std::nullopt, 2},
      {"extended key with a digit scan code", std::string{'\0', '3'}, '1', '3', '3', 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One backend serves all cases, so the count starts afresh.
    backend.beeps = 0;
    backend.Type(c.keys);
    EXPECT_EQ(MenuKey(program.screen, c.low, c.high), c.result);
    EXPECT_EQ(backend.beeps, c.beeps);
    // A code left over would be read by the next case.
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
}

}  // namespace
