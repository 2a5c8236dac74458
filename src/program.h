// The program-wide state, created in main and passed to every screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive/draw_archive.h"
#include "platform/console.h"
#include "screen/frame.h"
#include "screen/screen.h"

class Printer;

inline constexpr char kSaturdayCaption[] = "Samstags Lotto";
inline constexpr char kWednesdayCaption[] = "Mittwochs Lotto";

// The draw day the day menu chose; kNone while the day menu is shown.
enum class Day { kNone, kSaturday, kWednesday };

struct DrawDay {
  Day day = Day::kNone;
  std::string caption = std::string(17, ' ');  // what the status line shows
  std::string drawFile;
  std::string colourFile;
  bool IsSaturday() const { return day == Day::kSaturday; }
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
  std::string gameDirectory;  // at most 100 characters, ends with "\"
  std::string systemName;
};

// What the status line of the standard screen shows.
inline StatusLine Status(const Program& program) {
  return {program.saturdayDrawCount, program.wednesdayDrawCount, program.drawDay.caption};
}
