/*
 * Ties the three main menu entries to their screens and leaves the running of the menu to RunMenu,
 * whose result goes back to the caller.
 */
#include "shell/main_menu.h"

#include "archive/draw_files.h"
#include "determine/kind_menu.h"
#include "evaluate/evaluate_lotto.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/menu.h"
#include "stats/input_output_menu.h"

namespace {

// Labels are padded to the same 37 characters, so the entries line up as one block.
const MenuEntry<Program> kEntries[] = {
    {'1', 10, "1. Lotto spielen   (Zahlenermittlung)", [](Program& p) { return KindMenu(p, " Lotto spielen "); }},
    {'2', 13, "2. Lotto auswerten (Gewinnermittlung)",
     [](Program& p) { return EvaluateLotto(p, " Lotto auswerten "); }},
    {'3', 16, "3. Ein / Ausgabe   (Setup)           ",
     [](Program& p) { return InputOutputMenu(p, " Eingabe - Ausgabe "); }},
};

}  // namespace

MenuNext MainMenu(Program& program, std::string_view title) {
  // The drawing hook keeps only a view of the title, so its characters must outlive the menu. The
  // other hook puts the program's shared frequency table in order before a key is taken.
  return RunMenu<Program>(program.screen, program, kEntries,
                          {
                              .drawScreen = [title](Program& p) { DrawMenuScreen(p.screen, Status(p), title); },
                              .beforeKey = [](Program& p) { SortFrequencyTable(p.frequencies); },
                          });
}
