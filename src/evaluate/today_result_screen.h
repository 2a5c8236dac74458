// The result of an evaluation by today's rules as the screen shows it: the
// nine classes, the money of the draws from 04.05.2013 on, the note on the
// draws before, and the counters of lines, games and draws. Rows 10 to 20,
// within 80 x 24.
#pragma once

#include "evaluate/today_evaluation.h"

struct Program;
struct DatedDraw;

// Rows 10 to 18 from column 4: "Kl. 1  6 Richtige + SZ" ... "Kl. 9  2
// Richtige + SZ", each with its count. Where the draws count money, rows 11
// to 14 from column 44: Einsatz, Gewinn and Bilanz in euro ("12,40 EUR") and
// the wins "ohne Quote". Row 19: the note that the draws before 04.05.2013
// are counted by today's classes without money, when the run has such draws.
// Row 20: the counters line with the lines, the games (the ticket's fields:
// lines x games per line) and the draws. Everything is written whole each
// time, so the screen can follow a running evaluation.
void ShowTodayResult(Program& program, const TodayResult& result, const TodayTargets& targets);

// "Ziehung vom 10.05.2025", its six numbers and its Superzahl ("-" for
// none), centred on the row.
void ShowDatedDraw(Program& program, int row, const DatedDraw& draw);
