// The key choice of every menu, and the key reads the screens share.
#pragma once

#include <optional>

#include "platform/keys.h"

struct Screen;

// Reads one DOS code, for the menus and fields that judge an extended key
// code by code (an arrow key beeps twice in a menu, F10's scan code types a D
// in a field): a plain key's code, or 0 for an extended key, whose scan code
// is then what the next key read gives, as the key of that code.
char ReadKeyCode(Screen& screen);

// Waits for a digit from low to high or for Esc; every other key code beeps.
// Returns the digit, or nothing for Esc. An extended key is judged code by
// code.
std::optional<char> MenuKey(Screen& screen, char low, char high);

// Whether the user pressed Esc; any other waiting key is read and dropped.
// Never waits.
bool CheckEscape(Screen& screen);
