#include "stats/colour_setup.h"

#include <cstdint>

#include "platform/cp437.h"
#include "program.h"
#include "screen/colour_scheme.h"
#include "screen/frame.h"
#include "screen/menu.h"
#include "screen/menu_key.h"
#include "screen/text.h"

namespace {

// A foreground runs through 0..16 (16 is blinking black), a background
// through 0..7. A larger value from an edited file counts on and wraps at 255.
void StepForeground(std::uint8_t& colour) {
  if (++colour == 17) colour = 0;
}
void StepBackground(std::uint8_t& colour) {
  if (++colour == 8) colour = 0;
}

void SaveColours(Program& program) {
  SaveColourScheme(program.colours, program.drawDay.colourFile);
}

constexpr MenuEntry kEntries[] = {
    {'1', 8, "1. Rahmenfarbe einstellen            ", [](Program& p) { StepForeground(p.colours.frame); }},
    {'2', 9, "2. Zahlenfarbe einstellen            ", [](Program& p) { StepForeground(p.colours.numbers); }},
    {'3', 10, "3. Textfarbe einstellen              ", [](Program& p) { StepForeground(p.colours.text); }},
    {'4', 11, "4. Info Textfarbe einstellen         ", [](Program& p) { StepForeground(p.colours.infoText); }},
    {'5', 12, "5. Titelfarbe einstellen             ", [](Program& p) { StepForeground(p.colours.title); }},
    {'6', 13, "6. Menü-Textfarbe einstellen         ", [](Program& p) { StepForeground(p.colours.menuText); }},
    {'7', 14, "7. Hintergrund Farbe einstellen      ", [](Program& p) { StepBackground(p.colours.background); }},
    {'8', 15, "8. Original Konfiguration einstellen ", [](Program& p) { p.colours = ColourScheme{}; }},
    {'9', 16, "9. Jetztige Konfiguration speichern  ", SaveColours},
};

}  // namespace

void ColourSetup(Program& program, std::string_view title) {
  do {
    // Drawn anew with the current colours on every pass, so each change shows at once.
    DrawScreenFrameWithoutAnimation(program);
    CentreText(program, 5, program.colours.title, title);
    ShowInfoLines(program, program.colours.infoText, " Bitte stellen Sie die Farben ein die Ihnen am besten gefallen ",
                  " Esc = Ende ");
    DrawMenuEntries(program, kEntries);
    CentreText(program, 18, program.colours.text, "An diesem Text sehen Sie welche Farbe Sie als Textfarbe einstellen");
    program.lastKey = MenuKey(program, '1', '9');
    RunChosenEntry(program, kEntries);
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}
