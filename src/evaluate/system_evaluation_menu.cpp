#include "evaluate/system_evaluation_menu.h"

#include "evaluate/evaluation_flow.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/menu.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "systems/system_catalogue.h"

void RunSystemEvaluationMenu(Program& program, std::string_view title, std::span<const SystemDefinition> systems,
                             char lowKey, char highKey, void (*evaluate)(Program& program, const SystemDefinition&)) {
  do {
    DrawMenuScreen(program, title, {});
    for (const SystemDefinition& system : systems) {
      CentreText(program, system.menuRow, program.colours.menuText, SystemMenuText(system.menuKey, system.heading));
    }
    program.lastKey = MenuKey(program, lowKey, highKey);
    for (const SystemDefinition& system : systems) {
      if (system.menuKey != program.lastKey) continue;
      program.systemName = system.systemName;
      evaluate(program, system);
      break;
    }
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}

void DrawSystemSubMenu(Program& program, const EvaluationKind& kind) {
  DrawScreenFrame(program);
  CentreText(program, 5, program.colours.title, kind.menuTitle);
  WriteNumber(program, 3, 20, program.colours.numbers, kind.numberCount, 3);
  WriteAt(program, 6, 20, program.colours.text, " Systemzahlen");
  ShowInfoLines(program, program.colours.infoText, " Bitte eine Auswahl treffen ", " Esc = Ende ");
}
