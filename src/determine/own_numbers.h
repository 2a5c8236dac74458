// Own numbers: the user types each combination, starting from the presets 1..k.
#pragma once

#include <string_view>

struct DeterminationKind;
struct Program;

void OwnNumbers(Program& program, std::string_view title, const DeterminationKind& kind);
