/*
 * Turns console key presses into single codes and menu choices, splitting an extended key in two
 * by putting its scan code back.
 */
#include "screen/menu_key.h"

#include "screen/screen.h"

char ReadKeyCode(Screen& screen) {
  const Key key = screen.console.ReadKey();
  if (key.IsExtended() && key.scanCode != 0) screen.console.PutBack(PlainKey(static_cast<char>(key.scanCode)));
  return key.code;
}

std::optional<char> MenuKey(Screen& screen, char low, char high) {
  for (;;) {
    const char key = ReadKeyCode(screen);
    if (key == kEscKey) return std::nullopt;
    if (key >= low && key <= high && key >= '0' && key <= '9') return key;
    screen.console.Beep();
  }
}

// The && keeps ReadKey from waiting when no key is there.
bool CheckEscape(Screen& screen) { return screen.console.KeyPressed() && screen.console.ReadKey().code == kEscKey; }
