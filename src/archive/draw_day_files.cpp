/*
 * Looks a draw day up in kDrawDays; the reference returned is to the constant table itself.
 */
#include "archive/draw_day_files.h"

#include "platform/runtime_error.h"

const DrawDayFiles& FilesOf(Day day) {
  for (const DrawDayFiles& files : kDrawDays) {
    if (files.day == day) return files;
  }
  throw RuntimeError{kRangeError, "DrawDayFiles"};
}
