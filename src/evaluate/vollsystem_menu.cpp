#include "evaluate/vollsystem_menu.h"

#include "program.h"

// Placeholder until the Vollsystem evaluation is built.
void RunVollsystemMenu(Program& program, std::string_view) { program.lastKey = ' '; }
