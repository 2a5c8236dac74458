#include "shell/manual_viewer.h"

#include "program.h"
#include "screen/menu_key.h"

// Placeholder until the manual viewer is built.
void ShowManual(Program& program) { program.lastKey = kEscKey; }
