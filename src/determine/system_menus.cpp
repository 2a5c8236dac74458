/*
 * Builds a menu from a catalogue of systems at run time, one entry per system, and opens the
 * method menu for the chosen one. Both public menus share SystemMenu and differ in title,
 * catalogue and game directory.
 */
#include "determine/system_menus.h"

#include <span>
#include <string_view>
#include <vector>

#include "determine/determination_screen.h"
#include "determine/method_menu.h"
#include "program.h"
#include "screen/menu.h"
#include "systems/system_catalogue.h"

namespace {

MenuNext SystemMenu(Program& program, std::string_view title, std::span<const SystemDefinition> systems,
                    std::string_view gameDirectory) {
  std::vector<MenuEntry<Program>> entries;
  for (const SystemDefinition& system : systems) {
    // The function keeps a reference to the catalogue element, so the loop variable must stay a
    // reference; a copy would be gone by the time the menu calls it. The kind it builds is a
    // temporary that lasts until MethodMenu returns.
    entries.push_back(
        {system.menuKey, system.menuRow, SystemMenuText(system.menuKey, system.methodTitle),
         [&system, gameDirectory](Program& p) {
           return MethodMenu(p, system.methodTitle, {gameDirectory, system.systemName, system.numberCount});
         }});
  }
  return RunMenu<Program>(program.screen, program, entries,
                          {.drawScreen = [title](Program& p) { DrawMenuScreen(p.screen, Status(p), title); }});
}

}  // namespace

MenuNext VewSystemMenu(Program& program) {
  return SystemMenu(program, " V E W  Systeme Zahlen ermitteln ", kVewSystems, "Vew\\");
}

MenuNext VollsystemMenu(Program& program) {
  return SystemMenu(program, " Vollsystem Zahlen ermitteln ", kVollsysteme, "Voll\\");
}
