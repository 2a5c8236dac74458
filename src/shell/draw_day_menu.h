// The first menu: Saturday, Wednesday or the operating manual; and the start
// of today's rules, which has none.
#pragma once

struct Program;

// Shown in the default colours with a blank caption; returns on Esc.
void DrawDayMenu(Program& program);

// Today's rules without the day menu: its caption and the colours of its
// row, then the main menu over the dated draws read at start-up; returns on
// Esc.
void TodayMainMenu(Program& program);
