// The menu of the game kinds to determine numbers for.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

MenuNext KindMenu(Program& program, std::string_view title);
