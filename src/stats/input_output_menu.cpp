/*
 * Lists the statistics screens and the colour setup as one menu. The statistics screens return
 * nothing, so Then wraps them to give RunMenu the answer it expects; the colour setup is a menu
 * itself and its own result is passed on.
 */
#include "stats/input_output_menu.h"

#include "platform/cp437.h"
#include "program.h"
#include "screen/menu.h"
#include "stats/colour_setup.h"
#include "stats/frequency_count.h"
#include "stats/list_draws.h"
#include "stats/number_ranges.h"
#include "stats/number_search.h"
#include "stats/time_span.h"

namespace {

// A statistics screen as an entry: the menu goes on after it.
MenuNext Then(void (*screen)(Program&, std::string_view title), Program& program, std::string_view title) {
  // The screen runs to its end here, so the menu goes on only after the user has left it.
  screen(program, title);
  return MenuNext::kStay;
}

// Titles with an umlaut are converted with Cp437 before they reach a screen, while the labels stay
// in the table as source text.
const MenuEntry<Program> kEntries[] = {
    {'1', 8, "1. Gezogene Zahlen auflisten / drucken",
     [](Program& p) { return Then(ListDraws, p, " Gezogene Zahlen auflisten "); }},
    {'2', 10, "2. Gezogene Zahlen zählen             ",
     [](Program& p) { return Then(CountNumbers, p, Cp437(" Gezogene Zahlen zählen ")); }},
    {'3', 12, "3. Gezogene Zahlenbereich             ",
     [](Program& p) { return Then(ShowNumberRanges, p, " Gezogene Zahlenbereich "); }},
    {'4', 14, "4. Zeitraum für alle Zahlen           ",
     [](Program& p) { return Then(ShowTimeSpan, p, Cp437(" Zeitraum für alle Zahlen ")); }},
    {'5', 16, "5. Zahlen filtern                     ",
     [](Program& p) { return Then(SearchNumber, p, " Zahlen filtern "); }},
    {'6', 18, "6. Kugelfix Setup                     ",
     [](Program& p) { return ColourSetup(p, " Farbeinstellungen "); }},
};

}  // namespace

MenuNext InputOutputMenu(Program& program, std::string_view title) {
  // The title is captured as a view and read at each drawing, so its text must last as long as the
  // menu runs.
  return RunMenu<Program>(program.screen, program, kEntries,
                          {.drawScreen = [title](Program& p) { DrawMenuScreen(p.screen, Status(p), title); }});
}
