// Numbers as the program writes them, on the screen and in its files: in
// decimal, right-aligned in a field of blanks.
#pragma once

#include <string>

// The value in decimal, right-aligned in width columns with leading blanks;
// a longer number is given whole.
std::string RightAligned(long long value, int width);
