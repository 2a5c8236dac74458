#include "evaluate/vew_menu.h"

#include "program.h"

// Placeholder until the VEW evaluation is built.
void RunVewMenu(Program& program, std::string_view) { program.lastKey = ' '; }
