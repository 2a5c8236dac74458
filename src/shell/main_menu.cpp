#include "shell/main_menu.h"

#include "archive/draw_files.h"
#include "determine/kind_menu.h"
#include "evaluate/evaluate_lotto.h"
#include "program.h"
#include "screen/menu.h"
#include "screen/menu_key.h"
#include "stats/input_output_menu.h"

namespace {

constexpr MenuEntry kEntries[] = {
    {'1', 10, "1. Lotto spielen   (Zahlenermittlung)", [](Program& p) { KindMenu(p, " Lotto spielen "); }},
    {'2', 13, "2. Lotto auswerten (Gewinnermittlung)", [](Program& p) { EvaluateLotto(p, " Lotto auswerten "); }},
    {'3', 16, "3. Ein / Ausgabe   (Setup)           ", [](Program& p) { InputOutputMenu(p, " Eingabe - Ausgabe "); }},
};

}  // namespace

void MainMenu(Program& program, std::string_view title) {
  do {
    DrawMenuScreen(program.screen, Status(program), title, kEntries);
    SortFrequencyTable(program.frequencies);
    program.lastKey = MenuKey(program.screen, '1', '3');
    RunChosenEntry(program, program.lastKey, kEntries);
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}
