// The "Ein / Ausgabe" menu: listing and statistics of the draws, colour setup.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

MenuNext InputOutputMenu(Program& program, std::string_view title);
