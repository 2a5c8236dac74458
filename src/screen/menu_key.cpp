#include "screen/menu_key.h"

#include <cstdint>

#include "screen/screen.h"

char MenuKey(Screen& screen, char low, char high) {
  for (;;) {
    const int key = screen.console.ReadKey();
    if (key == kEscKey) return 'e';
    if (key >= low && key <= high && key >= '0' && key <= '9') return static_cast<char>(key);
    screen.console.Beep();
  }
}

char ReadWholeKey(Screen& screen) {
  const std::uint8_t key = screen.console.ReadKey();
  if (key == 0 && screen.console.KeyPressed()) screen.console.ReadKey();
  return static_cast<char>(key);
}

bool CheckEscape(Screen& screen) {
  if (!screen.console.KeyPressed()) return false;
  return ReadWholeKey(screen) == kEscKey;
}
