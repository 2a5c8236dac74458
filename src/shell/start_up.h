// Start-up, the draw-day menu and the end sequence: the whole program run.
#pragma once

struct Program;

// Runs Kugelfix from the start screen to " Kugelfix Ende ! ".
void RunKugelfix(Program& program);
