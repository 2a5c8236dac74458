// The evaluation of Normal-Lotto game-number files.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

MenuNext RunNormalEvaluation(Program& program, std::string_view title, std::string_view extension);
