#include "evaluate/vollsystem_menu.h"

#include "evaluate/system_evaluation_menu.h"
#include "evaluate/vollsystem_evaluation.h"
#include "systems/system_catalogue.h"

void RunVollsystemMenu(Program& program, std::string_view title) {
  RunSystemEvaluationMenu(program, title, kVollsysteme, '0', '9', RunVollsystemEvaluation);
}
