#include "screen/menu_key.h"

#include "program.h"

char ReadKeyCode(Program& program) {
  const Key key = program.console.ReadKey();
  if (key.IsExtended() && key.scanCode != 0) program.console.PutBack(PlainKey(static_cast<char>(key.scanCode)));
  return key.code;
}

char MenuKey(Program& program, char low, char high) {
  for (;;) {
    const char key = ReadKeyCode(program);
    if (key == kEscKey) return 'e';
    if (key >= low && key <= high && key >= '0' && key <= '9') return key;
    program.console.Beep();
  }
}

bool CheckEscape(Program& program) { return program.console.KeyPressed() && program.console.ReadKey().code == kEscKey; }
