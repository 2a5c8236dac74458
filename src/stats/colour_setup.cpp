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

void SaveColours(Program& program) { SaveColourScheme(program.screen.colours, program.drawDay.colourFile); }

constexpr MenuEntry kEntries[] = {
    {'1', 8, "1. Rahmenfarbe einstellen            ", [](Program& p) { StepForeground(p.screen.colours.frame); }},
    {'2', 9, "2. Zahlenfarbe einstellen            ", [](Program& p) { StepForeground(p.screen.colours.numbers); }},
    {'3', 10, "3. Textfarbe einstellen              ", [](Program& p) { StepForeground(p.screen.colours.text); }},
    {'4', 11, "4. Info Textfarbe einstellen         ", [](Program& p) { StepForeground(p.screen.colours.infoText); }},
    {'5', 12, "5. Titelfarbe einstellen             ", [](Program& p) { StepForeground(p.screen.colours.title); }},
    {'6', 13, "6. Menü-Textfarbe einstellen         ", [](Program& p) { StepForeground(p.screen.colours.menuText); }},
    {'7', 14, "7. Hintergrund Farbe einstellen      ", [](Program& p) { StepBackground(p.screen.colours.background); }},
    {'8', 15, "8. Original Konfiguration einstellen ", [](Program& p) { p.screen.colours = ColourScheme{}; }},
    {'9', 16, "9. Jetztige Konfiguration speichern  ", SaveColours},
};

}  // namespace

void ColourSetup(Program& program, std::string_view title) {
  do {
    // Drawn anew with the current colours on every pass, so each change shows at once.
    DrawScreenFrameWithoutAnimation(program.screen, Status(program));
    CentreText(program.screen, 5, program.screen.colours.title, title);
    ShowInfoLines(program.screen, program.screen.colours.infoText,
                  " Bitte stellen Sie die Farben ein die Ihnen am besten gefallen ", " Esc = Ende ");
    DrawMenuEntries(program.screen, kEntries);
    CentreText(program.screen, 18, program.screen.colours.text,
               "An diesem Text sehen Sie welche Farbe Sie als Textfarbe einstellen");
    program.lastKey = MenuKey(program.screen, '1', '9');
    RunChosenEntry(program, program.lastKey, kEntries);
  } while (program.lastKey != 'e');
  program.lastKey = ' ';
}
