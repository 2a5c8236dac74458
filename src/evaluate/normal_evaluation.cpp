#include "evaluate/normal_evaluation.h"

#include "program.h"

// Placeholder until the Normal-Lotto evaluation is built.
void RunNormalEvaluation(Program& program, std::string_view, std::string_view) { program.lastKey = ' '; }
