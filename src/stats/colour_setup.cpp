#include "stats/colour_setup.h"

#include "program.h"

// Placeholder until the colour setup is built.
void ColourSetup(Program& program, std::string_view) { program.lastKey = ' '; }
