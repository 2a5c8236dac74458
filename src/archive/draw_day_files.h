// What differs per draw day in the data folder: the archive of its draws, its
// colour file, the caption the status line gives it and by which rules it is
// played. One row a day; a day more is a row more.
#pragma once

#include "archive/dated_archive.h"

// The draw day the day menu chose; kNone while the day menu is shown. kToday
// is both days by today's rules, on the dated archive (`kugelfix heute`).
enum class Day { kNone, kSaturday, kWednesday, kToday };

struct DrawDayFiles {
  Day day;
  const char* archive;     // the draws, one a line
  const char* colourFile;  // the colours of the day's screens
  const char* caption;     // the status line's name of the day
  // One draw a day whose ZZ may be 0 (none), counted in Saturday's six
  // classes; otherwise Wednesday's two draws A and B, each with its ZZ.
  bool saturdayRules;
};

// Every draw day, the two of the day menu in its order first.
inline constexpr DrawDayFiles kDrawDays[] = {
    {Day::kSaturday, "szahlen.dat", "sset.set", "Samstags Lotto", true},
    {Day::kWednesday, "mzahlen.dat", "mset.set", "Mittwochs Lotto", false},
    // One draw a day as on Saturday; its evaluations count today's nine classes.
    {Day::kToday, kDatedArchiveFile, "sset.set", "Lotto 6 aus 49", true},
};

// The row of the day; kNone has none (the range error).
const DrawDayFiles& FilesOf(Day day);
