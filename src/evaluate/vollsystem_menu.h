// The evaluation menu of Vollsystem game-number files.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

MenuNext RunVollsystemMenu(Program& program, std::string_view title);
