#include "stats/colour_setup.h"

#include <cstdint>

#include "platform/cp437.h"
#include "program.h"
#include "screen/colour_scheme.h"
#include "screen/frame.h"
#include "screen/menu.h"
#include "screen/text.h"

namespace {

// A foreground runs through 0..16 (16 is blinking black), a background
// through 0..7. A larger value from an edited file counts on and wraps at 255.
// Each setting keeps the menu, drawn anew in the new colours.
MenuNext StepForeground(std::uint8_t& colour) {
  if (++colour == 17) colour = 0;
  return MenuNext::kStay;
}
MenuNext StepBackground(std::uint8_t& colour) {
  if (++colour == 8) colour = 0;
  return MenuNext::kStay;
}
MenuNext ResetColours(Program& program) {
  program.screen.colours = ColourScheme{};
  return MenuNext::kStay;
}
MenuNext SaveColours(Program& program) {
  SaveColourScheme(program.screen.colours, program.drawDay.Files().colourFile);
  return MenuNext::kStay;
}

const MenuEntry<Program> kEntries[] = {
    {'1', 8, "1. Rahmenfarbe einstellen            ",
     [](Program& p) { return StepForeground(p.screen.colours.frame); }},
    {'2', 9, "2. Zahlenfarbe einstellen            ",
     [](Program& p) { return StepForeground(p.screen.colours.numbers); }},
    {'3', 10, "3. Textfarbe einstellen              ",
     [](Program& p) { return StepForeground(p.screen.colours.text); }},
    {'4', 11, "4. Info Textfarbe einstellen         ",
     [](Program& p) { return StepForeground(p.screen.colours.infoText); }},
    {'5', 12, "5. Titelfarbe einstellen             ",
     [](Program& p) { return StepForeground(p.screen.colours.title); }},
    {'6', 13, "6. Menü-Textfarbe einstellen         ",
     [](Program& p) { return StepForeground(p.screen.colours.menuText); }},
    {'7', 14, "7. Hintergrund Farbe einstellen      ",
     [](Program& p) { return StepBackground(p.screen.colours.background); }},
    {'8', 15, "8. Original Konfiguration einstellen ", ResetColours},
    {'9', 16, "9. Jetztige Konfiguration speichern  ", SaveColours},
};

}  // namespace

MenuNext ColourSetup(Program& program, std::string_view title) {
  // Drawn anew with the current colours on every pass, so each change shows at once.
  const auto drawScreen = [title](Program& p) {
    DrawScreenFrameWithoutAnimation(p.screen, Status(p));
    CentreText(p.screen, 5, p.screen.colours.title, title);
    ShowInfoLines(p.screen, p.screen.colours.infoText,
                  " Bitte stellen Sie die Farben ein die Ihnen am besten gefallen ", " Esc = Ende ");
    CentreText(p.screen, 18, p.screen.colours.text,
               "An diesem Text sehen Sie welche Farbe Sie als Textfarbe einstellen");
  };
  return RunMenu<Program>(program.screen, program, kEntries, {.drawScreen = drawScreen});
}
