// Which draws of the dated archive a listing or an evaluation takes: a range
// of dates and the draw days.
#pragma once

#include <optional>

#include "archive/dated_archive.h"

// Wednesday draws are those dated on a Wednesday; every other is a weekly
// draw (Saturday, and the Sunday and holiday draws of the early years).
enum class DrawDays { kBoth, kWednesday, kWeekly };

struct DatedSelection {
  std::optional<DrawDate> from;  // the first date taken; none: from the first draw
  std::optional<DrawDate> to;    // the last date taken; none: to the last draw
  DrawDays days = DrawDays::kBoth;
};

inline bool Selected(const DatedDraw& draw, const DatedSelection& selection) {
  if (selection.from && draw.date < *selection.from) return false;
  if (selection.to && draw.date > *selection.to) return false;
  if (selection.days == DrawDays::kBoth) return true;
  return IsWednesday(draw.date) == (selection.days == DrawDays::kWednesday);
}
