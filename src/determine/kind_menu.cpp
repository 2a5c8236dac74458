/*
 * Lets the user pick a game kind and passes control on: normal lotto goes straight to the method
 * menu with kNormalLotto, while the two system kinds first open a menu of their own systems.
 */
#include "determine/kind_menu.h"

#include "determine/determination_screen.h"
#include "determine/method_menu.h"
#include "determine/system_menus.h"
#include "program.h"
#include "screen/menu.h"

namespace {

// Six is the smallest count StartWalk accepts, so a walk for this kind ends at p6 with no run
// behind it.
constexpr DeterminationKind kNormalLotto{"Normal\\", "Normal Lotto", 6};

const MenuEntry<Program> kEntries[] = {
    {'1', 10, "1. Normal Lotto Zahlen ermitteln  ",
     [](Program& p) { return MethodMenu(p, " Normal Lotto Zahlen ermitteln ", kNormalLotto); }},
    {'2', 13, "2. V E W  Systeme Zahlen ermitteln", [](Program& p) { return VewSystemMenu(p); }},
    {'3', 16, "3. Vollsysteme Zahlen ermitteln   ", [](Program& p) { return VollsystemMenu(p); }},
};

}  // namespace

MenuNext KindMenu(Program& program, std::string_view title) {
  return RunMenu<Program>(program.screen, program, kEntries,
                          {.drawScreen = [title](Program& p) { DrawMenuScreen(p.screen, Status(p), title); }});
}
