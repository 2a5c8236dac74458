// The "Ein / Ausgabe" menu: listing and statistics of the draws, colour setup.
#pragma once

#include <string_view>

struct Program;

void InputOutputMenu(Program& program, std::string_view title);
