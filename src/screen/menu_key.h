// The key choice of every menu, and the plain key reads the screens share.
#pragma once

struct Screen;

// The key code of Esc, the key that leaves every menu and screen.
inline constexpr char kEscKey = 27;

// Waits for a digit from low to high or for Esc; every other key code beeps.
// Returns the digit, or 'e' for Esc (a typed letter e is refused like any
// other key). An extended key is judged code by code.
char MenuKey(Screen& screen, char low, char high);

// Waits for a key and gives it; of an extended key the second code is read
// as well (and 0 given), so that one key press is one key.
char ReadWholeKey(Screen& screen);

// Whether the user pressed Esc; any other waiting key is read and dropped.
// Never waits.
bool CheckEscape(Screen& screen);
