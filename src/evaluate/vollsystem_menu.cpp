/*
 * Offers the systems of kVollsysteme in the shared evaluation menu and passes
 * RunVollsystemEvaluation as their evaluation.
 */
#include "evaluate/vollsystem_menu.h"

#include "evaluate/system_evaluation_menu.h"
#include "evaluate/vollsystem_evaluation.h"
#include "systems/system_catalogue.h"

MenuNext RunVollsystemMenu(Program& program, std::string_view title) {
  return RunSystemEvaluationMenu(program, title, kVollsysteme, RunVollsystemEvaluation);
}
