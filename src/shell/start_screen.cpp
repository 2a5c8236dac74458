/*
 * Plays the opening animation and then writes the texts into the finished frame; the texts must
 * come last, since each animation step clears the screen.
 */
#include "shell/start_screen.h"

#include "platform/cp437.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/text.h"

void StartScreen(Program& program) {
  const ColourScheme& colours = program.screen.colours;
  // The frame grows from the middle to the full screen.
  for (int i = 0; i <= 11; ++i) {
    program.screen.console.ClearScreen();
    // The box grows by one cell on each side per step: i = 0 spans columns 12 to 69 and rows 12 to
    // 13, i = 11 columns 1 to 80 and rows 1 to 24.
    DrawBox(program.screen, {.left = 12 - i, .right = 69 + i, .top = 12 - i, .bottom = 13 + i}, colours.frame,
            colours.background);
    program.screen.console.AnimationStep(kAnimationStepMs);
  }
  CentreText(program.screen, 2, colours.title,
             "Kugelfix V1.0  -  Lottozahlen ermitteln und auswerten  -  Kugelfix-Team");
  CentreText(program.screen, 4, colours.infoText,
             "Kugelfix ist ein Programm zur Ermittlung und Auswertung der Lottozahlen");
  CentreText(program.screen, 5, colours.infoText,
             Cp437("für Normal-Lotto und Vollsystem ohne Bankzahlen sowie Vew-System"));
  CentreText(program.screen, 23, colours.title, "Taste  =  Weiter");
}
