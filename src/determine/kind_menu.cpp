#include "determine/kind_menu.h"

#include "determine/method_menu.h"
#include "determine/system_menus.h"
#include "program.h"
#include "screen/menu.h"
#include "screen/menu_key.h"

namespace {

constexpr MenuEntry kEntries[] = {
    {'1', 10, "1. Normal Lotto Zahlen ermitteln  ",
     [](Program& p) {
       p.gameDirectory = "Normal\\";
       p.systemName = "Normal Lotto";
       MethodMenu(p, " Normal Lotto Zahlen ermitteln ", 6);
     }},
    {'2', 13, "2. V E W  Systeme Zahlen ermitteln",
     [](Program& p) {
       p.gameDirectory = "Vew\\";
       VewSystemMenu(p);
     }},
    {'3', 16, "3. Vollsysteme Zahlen ermitteln   ",
     [](Program& p) {
       p.gameDirectory = "Voll\\";
       VollsystemMenu(p);
     }},
};

}  // namespace

void KindMenu(Program& program, std::string_view title) {
  do {
    DrawMenuScreen(program.screen, Status(program), title, kEntries);
    program.lastKey = MenuKey(program.screen, '1', '3');
    RunChosenEntry(program, program.lastKey, kEntries);
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}
