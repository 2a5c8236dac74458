// The main menu of the chosen draw day: determine, evaluate, input/output.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

MenuNext MainMenu(Program& program, std::string_view title);
