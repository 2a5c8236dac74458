/*
 * Offers the systems of kVewSystems in the shared evaluation menu and passes RunVewEvaluation as
 * their evaluation.
 */
#include "evaluate/vew_menu.h"

#include "evaluate/system_evaluation_menu.h"
#include "evaluate/vew_evaluation.h"
#include "systems/system_catalogue.h"

MenuNext RunVewMenu(Program& program, std::string_view title) {
  return RunSystemEvaluationMenu(program, title, kVewSystems, RunVewEvaluation);
}
