/*
 * Clears the win counters and shows them as a table whose rows depend on the day of the draw. Each
 * row pairs a label with a pointer to a member of WinCounts, so one loop serves both days.
 */
#include "evaluate/win_counts.h"

#include <span>
#include <string_view>

#include "program.h"
#include "screen/text.h"

namespace {

struct WinRow {
  std::string_view label;
  GameCount WinCounts::*count;
};

// Wednesday has no row for threePlusZZ, since three hits with ZZ count as three on that day.
constexpr WinRow kWednesdayRows[] = {
    {"6  Richtige      => ", &WinCounts::six},   {"5  Richtige+z.Z. => ", &WinCounts::fivePlusZZ},
    {"5  Richtige      => ", &WinCounts::five},  {"4  Richtige      => ", &WinCounts::four},
    {"3  Richtige      => ", &WinCounts::three},
};

constexpr WinRow kSaturdayRows[] = {
    {"6  Richtige/S.Z.? => ", &WinCounts::six},         {"5  Richtige+Z.Z.  => ", &WinCounts::fivePlusZZ},
    {"5  Richtige       => ", &WinCounts::five},        {"4  Richtige       => ", &WinCounts::four},
    {"3  Richtige+Z.Z.  => ", &WinCounts::threePlusZZ}, {"3  Richtige       => ", &WinCounts::three},
};

}  // namespace

void ClearWinCounts(WinCounts& wins) { wins = WinCounts{}; }

void ShowWinTable(Program& program, const WinCounts& wins) {
  // The arrays differ in length, so both are turned into spans to give the choice one type.
  const std::span<const WinRow> rows =
      program.drawDay.IsSaturday() ? std::span<const WinRow>(kSaturdayRows) : std::span<const WinRow>(kWednesdayRows);
  int row = 13;
  for (const WinRow& entry : rows) {
    WriteAt(program.screen, 28, row, program.screen.colours.text, entry.label);
    // The number starts where its label ends: 28 + 20 = 48 on Wednesday, 28 + 21 = 49 on Saturday.
    WriteNumber(program.screen, 28 + static_cast<int>(entry.label.size()), row, program.screen.colours.numbers,
                wins.*entry.count, 8);
    ++row;
  }
}
