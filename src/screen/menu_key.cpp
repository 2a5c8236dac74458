#include "screen/menu_key.h"

#include "program.h"

char MenuKey(Program& program, char low, char high) {
  for (;;) {
    const int key = program.console.ReadKey();
    if (key == kEscKey) return 'e';
    if (key >= low && key <= high && key >= '0' && key <= '9') return static_cast<char>(key);
    program.console.Beep();
  }
}
