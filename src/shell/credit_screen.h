// The hidden credit screen, shown when the program is started with the two
// access strings as its first two arguments.
#pragma once

#include <string_view>

struct Program;

// The access strings (CP437, nine characters each, the second the first one
// reversed): "Glück·Fee" and "eeF·kcülG". A hidden way to the credits, not a
// protection of anything.
inline constexpr std::string_view kAccessFirst =
    "Gl\x81"
    "ck\xFA"
    "Fee";
inline constexpr std::string_view kAccessSecond =
    "eeF\xFA"
    "kc\x81"
    "lG";

// Returns at once unless argument 1 equals first and argument 2 equals
// second (whole, case-sensitive; the arguments are taken as typed in the
// terminal's UTF-8). Otherwise shows the credits and waits for a line ended
// by Return.
void CreditScreen(Program& program, std::string_view first, std::string_view second);
