// The key choice of every menu.
#pragma once

struct Program;

// The key code of Esc, the key that leaves every menu and screen.
inline constexpr char kEscKey = 27;

// Waits for a digit from low to high or for Esc; every other key code beeps.
// Returns the digit, or 'e' for Esc (a typed letter e is refused like any
// other key). An extended key is judged code by code.
char MenuKey(Program& program, char low, char high);
