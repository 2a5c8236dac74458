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
    DrawMenuScreen(program.screen, Status(program), title, {});
    for (const SystemDefinition& system : systems) {
      CentreText(program.screen, system.menuRow, program.screen.colours.menuText,
                 SystemMenuText(system.menuKey, system.heading));
    }
    program.lastKey = MenuKey(program.screen, lowKey, highKey);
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
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, program.screen.colours.title, kind.menuTitle);
  WriteNumber(program.screen, 3, 20, program.screen.colours.numbers, kind.numberCount, 3);
  WriteAt(program.screen, 6, 20, program.screen.colours.text, " Systemzahlen");
  ShowInfoLines(program.screen, program.screen.colours.infoText, " Bitte eine Auswahl treffen ", " Esc = Ende ");
}
