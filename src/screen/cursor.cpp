#include "screen/cursor.h"

#include "program.h"

void HideCursor(Program& program) { program.console.SetCursorVisible(false); }

void ShowCursor(Program& program) { program.console.SetCursorVisible(true); }
