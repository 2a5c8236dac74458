// What differs per draw day in the data folder: the archive of its draws, its
// colour file and the caption the status line gives it. One row a day; a day
// more is a row more.
#pragma once

// The draw day the day menu chose; kNone while the day menu is shown.
enum class Day { kNone, kSaturday, kWednesday };

struct DrawDayFiles {
  Day day;
  const char* archive;     // the draws, one a line
  const char* colourFile;  // the colours of the day's screens
  const char* caption;     // the status line's name of the day
};

// Every draw day, in the order of the day menu.
inline constexpr DrawDayFiles kDrawDays[] = {
    {Day::kSaturday, "szahlen.dat", "sset.set", "Samstags Lotto"},
    {Day::kWednesday, "mzahlen.dat", "mset.set", "Mittwochs Lotto"},
};

// The row of the day; kNone has none (the range error).
const DrawDayFiles& FilesOf(Day day);
