#include "stats/input_output_menu.h"

#include "platform/cp437.h"
#include "program.h"
#include "screen/menu.h"
#include "screen/menu_key.h"
#include "stats/colour_setup.h"
#include "stats/frequency_count.h"
#include "stats/list_draws.h"
#include "stats/number_ranges.h"
#include "stats/number_search.h"
#include "stats/time_span.h"

namespace {

constexpr MenuEntry kEntries[] = {
    {'1', 8, "1. Gezogene Zahlen auflisten / drucken", [](Program& p) { ListDraws(p, " Gezogene Zahlen auflisten "); }},
    {'2', 10, "2. Gezogene Zahlen zählen             ",
     [](Program& p) { CountNumbers(p, Cp437(" Gezogene Zahlen zählen ")); }},
    {'3', 12, "3. Gezogene Zahlenbereich             ",
     [](Program& p) { ShowNumberRanges(p, " Gezogene Zahlenbereich "); }},
    {'4', 14, "4. Zeitraum für alle Zahlen           ",
     [](Program& p) { ShowTimeSpan(p, Cp437(" Zeitraum für alle Zahlen ")); }},
    {'5', 16, "5. Zahlen filtern                     ", [](Program& p) { SearchNumber(p, " Zahlen filtern "); }},
    {'6', 18, "6. Kugelfix Setup                     ", [](Program& p) { ColourSetup(p, " Farbeinstellungen "); }},
};

}  // namespace

void InputOutputMenu(Program& program, std::string_view title) {
  do {
    DrawMenuScreen(program.screen, Status(program), title, kEntries);
    program.lastKey = MenuKey(program.screen, '1', '6');
    // Each entry is tested against lastKey as the screen before it left it;
    // the screens leave it at their digit, Esc or a blank, so one runs.
    for (const MenuEntry& entry : kEntries) {
      if (program.lastKey == entry.key) entry.action(program);
    }
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}
