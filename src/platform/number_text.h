// Numbers as the program writes them, on the screen and in its files: in
// decimal, right-aligned in a field of blanks.
#pragma once

#include <string>

// The value in decimal, right-aligned in width columns with leading blanks;
// a longer number is given whole.
std::string RightAligned(long long value, int width);

// The value in decimal with its thousands grouped by dots, as written in
// German: 1234567 gives "1.234.567", -1234 gives "-1.234".
std::string Grouped(long long value);

// An amount of euro cents in euro as written in German: thousands grouped
// by dots, a decimal comma and two decimals. 1240 gives "12,40", -5 gives
// "-0,05", 123456789 gives "1.234.567,89".
std::string EuroAmount(long long cents);
