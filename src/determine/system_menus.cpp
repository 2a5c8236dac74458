#include "determine/system_menus.h"

#include <span>
#include <string_view>

#include "determine/method_menu.h"
#include "program.h"
#include "screen/menu.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "systems/system_catalogue.h"

namespace {

void SystemMenu(Program& program, std::string_view title, std::span<const SystemDefinition> systems, char lowKey,
                char highKey) {
  do {
    DrawMenuScreen(program.screen, Status(program), title, {});
    for (const SystemDefinition& system : systems) {
      CentreText(program.screen, system.menuRow, program.screen.colours.menuText,
                 SystemMenuText(system.menuKey, system.methodTitle));
    }
    program.lastKey = MenuKey(program.screen, lowKey, highKey);
    for (const SystemDefinition& system : systems) {
      if (system.menuKey != program.lastKey) continue;
      program.systemName = system.systemName;
      MethodMenu(program, system.methodTitle, system.numberCount);
      break;
    }
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}

}  // namespace

void VewSystemMenu(Program& program) {
  SystemMenu(program, " V E W  Systeme Zahlen ermitteln ", kVewSystems, '1', '9');
}

void VollsystemMenu(Program& program) { SystemMenu(program, " Vollsystem Zahlen ermitteln ", kVollsysteme, '0', '9'); }
