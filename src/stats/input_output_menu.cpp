#include "stats/input_output_menu.h"

#include "program.h"

// Placeholder until the statistics menu is built.
void InputOutputMenu(Program& program, std::string_view) { program.lastKey = ' '; }
