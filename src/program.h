// The program-wide state, created in main and passed to every screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/draw_archive.h"
#include "archive/draw_day_files.h"
#include "archive/draw_range.h"
#include "platform/console.h"
#include "screen/draw_range.h"
#include "screen/frame.h"
#include "screen/screen.h"

class Printer;

struct DrawDay {
  Day day = Day::kNone;
  std::string caption = std::string(17, ' ');  // what the status line shows
  bool IsSaturday() const { return day == Day::kSaturday; }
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
};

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
