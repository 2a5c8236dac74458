// Today's draw entry, its saving and the evaluation-kind menu.
#pragma once

#include <string_view>

struct Program;

void EvaluateLotto(Program& program, std::string_view title);
