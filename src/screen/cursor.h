// The text cursor: hidden while menus and screens are shown, visible for
// typing and after the end.
#pragma once

struct Program;

void HideCursor(Program& program);
void ShowCursor(Program& program);
