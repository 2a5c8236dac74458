// Start-up, the draw-day menu and the end sequence: the whole program run.
#pragma once

#include "shell/command.h"

struct Program;

// Runs Kugelfix from the start screen to " Kugelfix Ende ! ": after the
// start screen the day menu, or for today's rules the main menu at once.
void RunKugelfix(Program& program, ScreenStart start = ScreenStart::kDayMenu);
