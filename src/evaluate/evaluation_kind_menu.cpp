/*
 * Offers the three evaluation kinds as a menu in which each entry starts its kind with a fixed
 * title and returns that kind's result to RunMenu.
 */
#include "evaluate/evaluation_kind_menu.h"

#include "evaluate/normal_evaluation.h"
#include "evaluate/vew_menu.h"
#include "evaluate/vollsystem_menu.h"
#include "program.h"
#include "screen/menu.h"

namespace {

const MenuEntry<Program> kEntries[] = {
    {'1', 10, "1. Normal Lotto Zahlen auswerten  ",
     [](Program& p) { return RunNormalEvaluation(p, " Normal  Lotto auswerten ", "z6 "); }},
    {'2', 13, "2. V E W  Systeme Zahlen auswerten",
     [](Program& p) { return RunVewMenu(p, " V E W  Systeme auswerten "); }},
    {'3', 16, "3. Vollsysteme Zahlen auswerten   ",
     [](Program& p) { return RunVollsystemMenu(p, " Vollsysteme auswerten "); }},
};

}  // namespace

MenuNext EvaluationKindMenu(Program& program, std::string_view title) {
  // Status is fetched at every drawing, so the screen reflects what an evaluation changed in the
  // program.
  return RunMenu<Program>(program.screen, program, kEntries,
                          {.drawScreen = [title](Program& p) { DrawMenuScreen(p.screen, Status(p), title); }});
}
