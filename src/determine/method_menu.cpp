#include "determine/method_menu.h"

#include "determine/most_drawn_numbers.h"
#include "determine/own_numbers.h"
#include "determine/random_numbers.h"
#include "determine/recommended_numbers.h"
#include "determine/systematic_numbers.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/menu.h"
#include "screen/menu_key.h"
#include "screen/text.h"

namespace {

struct MethodEntry {
  char key;
  int row;
  Utf8Text text;
  Utf8Text title;  // the screen title
  void (*run)(Program&, std::string_view title, int numberCount);
};

constexpr MethodEntry kMethods[] = {
    {'1', 9, "1. Zufällige Zahlen ermitteln     ", " Zufällige Zahlen ermitteln ", RandomNumbers},
    {'2', 11, "2. Systematisch Zahlen ermitteln  ", " Systematisch Zahlen ermitteln ", SystematicNumbers},
    {'3', 13, "3. Meist gezogene Zahlen ermitteln", " Meist gezogene Zahlen ", MostDrawnNumbers},
    {'4', 15, "4. Kugelfix Zahlenempfehlung      ", " Kugelfix Zahlenempfehlung ", RecommendedNumbers},
    {'5', 17, "5. Eigene Zahlen eingeben         ", " Eigene Zahlen eingeben ", OwnNumbers},
};

}  // namespace

void MethodMenu(Program& program, std::string_view kindTitle, int numberCount) {
  do {
    DrawMenuScreen(program.screen, Status(program), kindTitle, {});
    for (const MethodEntry& method : kMethods) {
      CentreText(program.screen, method.row, program.screen.colours.menuText, Cp437(method.text));
    }
    program.lastKey = MenuKey(program.screen, '1', '5');
    for (const MethodEntry& method : kMethods) {
      if (method.key != program.lastKey) continue;
      program.lastKey = ' ';
      method.run(program, Cp437(method.title), numberCount);
      break;
    }
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}
