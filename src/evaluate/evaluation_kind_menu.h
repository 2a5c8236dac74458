// The choice between the Normal-Lotto, VEW system and Vollsystem evaluation.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

// Shown again after each evaluation kind returns, until Esc; sets the game
// directory of the chosen kind before starting it.
MenuNext EvaluationKindMenu(Program& program, std::string_view title);
