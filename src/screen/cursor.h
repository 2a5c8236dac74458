// The text cursor: hidden while menus and screens are shown, visible for
// typing and after the end.
#pragma once

struct Screen;

void HideCursor(Screen& screen);
void ShowCursor(Screen& screen);
