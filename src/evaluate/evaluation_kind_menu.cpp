#include "evaluate/evaluation_kind_menu.h"

#include "evaluate/normal_evaluation.h"
#include "evaluate/vew_menu.h"
#include "evaluate/vollsystem_menu.h"
#include "program.h"
#include "screen/menu.h"
#include "screen/menu_key.h"

namespace {

void NormalLotto(Program& program) {
  program.gameDirectory = "NORMAL\\";
  program.systemName = "Normal-Lotto";
  RunNormalEvaluation(program, " Normal  Lotto auswerten ", "z6 ");
}

void VewSystems(Program& program) {
  program.gameDirectory = "VEW\\";
  RunVewMenu(program, " V E W  Systeme auswerten ");
}

void Vollsysteme(Program& program) {
  program.gameDirectory = "VOLL\\";
  RunVollsystemMenu(program, " Vollsysteme auswerten ");
}

constexpr MenuEntry kEntries[] = {
    {'1', 10, "1. Normal Lotto Zahlen auswerten  ", NormalLotto},
    {'2', 13, "2. V E W  Systeme Zahlen auswerten", VewSystems},
    {'3', 16, "3. Vollsysteme Zahlen auswerten   ", Vollsysteme},
};

}  // namespace

void EvaluationKindMenu(Program& program, std::string_view title) {
  do {
    DrawMenuScreen(program.screen, Status(program), title, kEntries);
    program.lastKey = MenuKey(program.screen, '1', '3');
    RunChosenEntry(program, program.lastKey, kEntries);
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}
