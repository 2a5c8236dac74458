/*
 * Turns a list of system definitions into a menu and passes the chosen definition to the
 * evaluation the caller supplies. It also draws the screen that the sub-menu of a single system
 * starts from.
 */
#include "evaluate/system_evaluation_menu.h"

#include <vector>

#include "evaluate/evaluation_flow.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "systems/system_catalogue.h"

MenuNext RunSystemEvaluationMenu(Program& program, std::string_view title, std::span<const SystemDefinition> systems,
                                 MenuNext (*evaluate)(Program& program, const SystemDefinition&)) {
  std::vector<MenuEntry<Program>> entries;
  for (const SystemDefinition& system : systems) {
    // The action keeps a reference to the element of the span, not a copy, so the definitions must
    // outlive the menu.
    entries.push_back({system.menuKey, system.menuRow, SystemMenuText(system.menuKey, system.heading),
                       [&system, evaluate](Program& p) { return evaluate(p, system); }});
  }
  return RunMenu<Program>(program.screen, program, entries,
                          {.drawScreen = [title](Program& p) { DrawMenuScreen(p.screen, Status(p), title); }});
}

void DrawSystemSubMenu(Program& program, const EvaluationKind& kind) {
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, program.screen.colours.title, kind.menuTitle);
  // The number starts in column 3 and its label in column 6; moving one means moving the other.
  WriteNumber(program.screen, 3, 20, program.screen.colours.numbers, kind.numberCount, 3);
  WriteAt(program.screen, 6, 20, program.screen.colours.text, " Systemzahlen");
  ShowInfoLines(program.screen, program.screen.colours.infoText, " Bitte eine Auswahl treffen ", " Esc = Ende ");
}
