// The start screen: what Kugelfix is, shown before the first key.
#pragma once

struct Program;

// Draws the start screen and returns without waiting.
void StartScreen(Program& program);
