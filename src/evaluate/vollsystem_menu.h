// The evaluation menu of Vollsystem game-number files.
#pragma once

#include <string_view>

struct Program;

void RunVollsystemMenu(Program& program, std::string_view title);
