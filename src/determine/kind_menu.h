// The menu of the game kinds to determine numbers for.
#pragma once

#include <string_view>

struct Program;

void KindMenu(Program& program, std::string_view title);
