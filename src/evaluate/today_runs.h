// The evaluation by today's rules (`kugelfix heute`) behind the entries of
// the evaluation kinds' sub-menus: the file chosen as in the day modes, then
// the Superzahl of the ticket (remembered per game file), for "seit es
// Lotto gibt" the range of dates and the days, and the result of the nine
// classes with stake and winnings, followed while the file is evaluated.
#pragma once

enum class MenuNext;
struct EvaluationChoice;

// "heute": the lines of the file against today's draw as entered.
MenuNext RunTodayByTodaysRules(EvaluationChoice& choice);
// "seit es Lotto gibt": against the archived draws of a range of dates, on
// Wednesdays, Saturdays or both.
MenuNext RunSinceLottoByTodaysRules(EvaluationChoice& choice);
// "Heute gezogene Zahlen,mit allen Zahlen vergleichen", below the title and
// the system name the comparison has drawn: today's numbers as one game with
// today's Superzahl as the ticket's, against the archived draws of a range.
MenuNext CompareTodayByTodaysRules(EvaluationChoice& choice);
