// The program-wide state, created in main and passed to every screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/draw_archive.h"
#include "archive/draw_day_files.h"
#include "archive/draw_files.h"
#include "archive/draw_range.h"
#include "platform/console.h"
#include "screen/draw_range.h"
#include "screen/frame.h"
#include "screen/screen.h"

class Printer;

struct DrawDay {
  Day day = Day::kNone;
  std::string caption = std::string(17, ' ');  // what the status line shows
  // Played by Saturday's rules (one draw a day, its ZZ 0 for none, six
  // classes): Saturday; today's mode has one draw a day too, but its
  // evaluations count today's nine classes (IsToday).
  bool IsSaturday() const { return day != Day::kNone && Files().saturdayRules; }
  // Today's rules on the dated archive.
  bool IsToday() const { return day == Day::kToday; }
  // The day's archive and colour file; none while no day is chosen.
  const DrawDayFiles& Files() const { return FilesOf(day); }
};

struct Program {
  explicit Program(Console& c) : screen{c, {}} {}

  Screen screen;  // the console and the colours of the draw day
  Printer* printer = nullptr;
  std::vector<std::string> arguments;  // the command line, without the program name

  DrawDay drawDay;
  std::uint16_t saturdayDrawCount = 0;
  std::uint16_t wednesdayDrawCount = 0;
  std::uint16_t drawCount = 0;
  DrawArchive archive;
  FrequencyTable frequencies;
  TodaysDraw todaysDraw;

  // Today's mode: the dated archive, draw k of it in slot k of the archive,
  // and today's draw with its date and Superzahl (its numbers and ZZ are
  // todaysDraw.a).
  std::vector<DatedDraw> datedDraws;
  DatedDraw todaysDatedDraw;
  // Today's mode: the fee per ticket and draw in euro cents, counted into
  // the stake of every draw with money (KUGELFIX_GEBUEHR).
  std::int64_t feeCents = 0;
};

// Today's mode: the archive, its frequencies and the draw counts from the
// dated draws. Row 4 counts the weekly draws on the left (Saturday's, also
// the Sunday and holiday draws of the early years: every draw not on a
// Wednesday) and the Wednesday draws on the right.
inline void UseDatedDraws(Program& program) {
  LoadDatedDraws(program.archive, program.frequencies, program.datedDraws);
  const auto wednesdays = std::count_if(program.datedDraws.begin(), program.datedDraws.end(),
                                        [](const DatedDraw& draw) { return IsWednesday(draw.date); });
  program.drawCount = static_cast<std::uint16_t>(program.datedDraws.size());
  program.wednesdayDrawCount = static_cast<std::uint16_t>(wednesdays);
  program.saturdayDrawCount = static_cast<std::uint16_t>(program.drawCount - wednesdays);
}

// What the status line of the standard screen shows.
inline StatusLine Status(const Program& program) {
  return {program.saturdayDrawCount, program.wednesdayDrawCount, program.drawDay.caption};
}

// The range entry as the screen asks for it (see DrawRangeUse), over the
// draws of the day's archive: the two numbers entered as one DrawRange.
inline std::optional<DrawRange> AskDrawRange(Program& program, const DrawRangeUse& use) {
  const std::optional<std::pair<int, int>> entered = AskDrawRange(program.screen, program.drawCount, use);
  if (!entered) return std::nullopt;
  return DrawRange{entered->first, entered->second};
}
