// "Lotto auswerten": today's draw entry, its saving and the evaluation-kind menu.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

// Asks today's draw (Wednesday: Ziehung A, then B; in today's mode one draw
// with its date and Superzahl), prefilled with the latest
// archived draw(s); a draw that differs from them may be appended to the
// archive. Then the evaluation-kind menu. A cancelled entry or Esc at a save
// question returns to the main menu at once.
MenuNext EvaluateLotto(Program& program, std::string_view title);
