// The evaluation menu of VEW game-number files.
#pragma once

#include <string_view>

struct Program;

void RunVewMenu(Program& program, std::string_view title);
