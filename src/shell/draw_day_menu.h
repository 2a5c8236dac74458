// The first menu: Saturday, Wednesday or the operating manual.
#pragma once

struct Program;

// Shown in the default colours with a blank caption; returns on Esc.
void DrawDayMenu(Program& program);
