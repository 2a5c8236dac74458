#include "determine/kind_menu.h"

#include "determine/method_menu.h"
#include "determine/system_menus.h"
#include "program.h"
#include "screen/menu.h"

namespace {

const MenuEntry<Program> kEntries[] = {
    {'1', 10, "1. Normal Lotto Zahlen ermitteln  ",
     [](Program& p) {
       p.gameDirectory = "Normal\\";
       p.systemName = "Normal Lotto";
       return MethodMenu(p, " Normal Lotto Zahlen ermitteln ", 6);
     }},
    {'2', 13, "2. V E W  Systeme Zahlen ermitteln",
     [](Program& p) {
       p.gameDirectory = "Vew\\";
       return VewSystemMenu(p);
     }},
    {'3', 16, "3. Vollsysteme Zahlen ermitteln   ",
     [](Program& p) {
       p.gameDirectory = "Voll\\";
       return VollsystemMenu(p);
     }},
};

}  // namespace

MenuNext KindMenu(Program& program, std::string_view title) {
  return RunMenu<Program>(program.screen, program, kEntries,
                          {.drawScreen = [title](Program& p) { DrawMenuScreen(p.screen, Status(p), title); }});
}
