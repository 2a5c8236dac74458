#include "screen/menu_key.h"

#include <cstdint>

#include "program.h"

char MenuKey(Program& program, char low, char high) {
  for (;;) {
    const int key = program.console.ReadKey();
    if (key == kEscKey) return 'e';
    if (key >= low && key <= high && key >= '0' && key <= '9') return static_cast<char>(key);
    program.console.Beep();
  }
}

char ReadWholeKey(Program& program) {
  const std::uint8_t key = program.console.ReadKey();
  if (key == 0 && program.console.KeyPressed()) program.console.ReadKey();
  return static_cast<char>(key);
}

bool CheckEscape(Program& program) {
  if (!program.console.KeyPressed()) return false;
  return ReadWholeKey(program) == kEscKey;
}
