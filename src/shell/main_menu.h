// The main menu of the chosen draw day: determine, evaluate, input/output.
#pragma once

#include <string_view>

struct Program;

// Returns on Esc with lastKey set to a blank.
void MainMenu(Program& program, std::string_view title);
