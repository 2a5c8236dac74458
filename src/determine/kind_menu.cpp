#include "determine/kind_menu.h"

#include "program.h"

// Placeholder until the determination menus are built.
void KindMenu(Program& program, std::string_view) { program.lastKey = ' '; }
