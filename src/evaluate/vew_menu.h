// The evaluation menu of VEW game-number files.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

MenuNext RunVewMenu(Program& program, std::string_view title);
