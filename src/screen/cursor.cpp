/*
 * Both functions switch the console's cursor directly and keep no state.
 */
#include "screen/cursor.h"

#include "screen/screen.h"

void HideCursor(Screen& screen) { screen.console.SetCursorVisible(false); }

void ShowCursor(Screen& screen) { screen.console.SetCursorVisible(true); }
