/*
 * Offers the five ways to determine numbers for a kind the caller has already chosen. The entries
 * are a constant table whose functions capture nothing, so the kind reaches them through
 * MethodChoice, which MethodMenu builds and hands to RunMenu as the menu's context. The chosen
 * entry calls Start, which runs the method's screen to its end and then answers the menu.
 */
#include "determine/method_menu.h"

#include "determine/determination_screen.h"
#include "determine/most_drawn_numbers.h"
#include "determine/own_numbers.h"
#include "determine/random_numbers.h"
#include "determine/recommended_numbers.h"
#include "determine/systematic_numbers.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/menu.h"

namespace {

// What a method's screen needs besides the program.
struct MethodChoice {
  Program& program;
  // A reference, not a copy: the system menus pass a temporary kind, which lasts until MethodMenu
  // returns, so a MethodChoice must not outlive that call.
  const DeterminationKind& kind;
};

// The entry that starts a method's screen under its title.
MenuNext Start(void (*method)(Program&, std::string_view title, const DeterminationKind& kind), MethodChoice& choice,
               Utf8Text title) {
  method(choice.program, Cp437(title), choice.kind);
  // The methods return nothing, so the menu gets the same answer whether or not a combination was
  // made.
  return MenuNext::kStay;
}

const MenuEntry<MethodChoice> kMethods[] = {
    {'1', 9, "1. Zufällige Zahlen ermitteln     ",
     [](MethodChoice& c) { return Start(RandomNumbers, c, " Zufällige Zahlen ermitteln "); }},
    {'2', 11, "2. Systematisch Zahlen ermitteln  ",
     [](MethodChoice& c) { return Start(SystematicNumbers, c, " Systematisch Zahlen ermitteln "); }},
    {'3', 13, "3. Meist gezogene Zahlen ermitteln",
     [](MethodChoice& c) { return Start(MostDrawnNumbers, c, " Meist gezogene Zahlen "); }},
    {'4', 15, "4. Kugelfix Zahlenempfehlung      ",
     [](MethodChoice& c) { return Start(RecommendedNumbers, c, " Kugelfix Zahlenempfehlung "); }},
    {'5', 17, "5. Eigene Zahlen eingeben         ",
     [](MethodChoice& c) { return Start(OwnNumbers, c, " Eigene Zahlen eingeben "); }},
};

}  // namespace

MenuNext MethodMenu(Program& program, std::string_view kindTitle, const DeterminationKind& kind) {
  MethodChoice choice{program, kind};
  return RunMenu<MethodChoice>(program.screen, choice, kMethods, {.drawScreen = [kindTitle](MethodChoice& c) {
                                 DrawMenuScreen(c.program.screen, Status(c.program), kindTitle);
                               }});
}
