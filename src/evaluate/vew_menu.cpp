#include "evaluate/vew_menu.h"

#include "evaluate/system_evaluation_menu.h"
#include "evaluate/vew_evaluation.h"
#include "systems/system_catalogue.h"

void RunVewMenu(Program& program, std::string_view title) {
  RunSystemEvaluationMenu(program, title, kVewSystems, '1', '9', RunVewEvaluation);
}
