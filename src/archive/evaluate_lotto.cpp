#include "archive/evaluate_lotto.h"

#include "program.h"

// Placeholder until today's draw entry is built.
void EvaluateLotto(Program& program, std::string_view) { program.lastKey = ' '; }
