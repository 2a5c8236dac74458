#include "evaluate/win_counts.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "program.h"
#include "screen/text.h"

namespace {

struct WinRow {
  std::string_view label;
  GameCount WinCounts::*count;
};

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

GameCount* WinClass(WinCounts& wins, bool saturday, int hits, bool holdsZZ) {
  switch (hits) {
    case 6:
      return &wins.six;
    case 5:
      return holdsZZ ? &wins.fivePlusZZ : &wins.five;
    case 4:
      return &wins.four;
    case 3:
      return saturday && holdsZZ ? &wins.threePlusZZ : &wins.three;
    default:
      return nullptr;
  }
}

void ClassifyGame(WinCounts& wins, bool saturday, const SixNumbers& game, const SixNumbers& draw, int zz) {
  int hits = 0;
  for (int number : game) hits += std::count(draw.begin(), draw.end(), number) == 1 ? 1 : 0;
  const bool holdsZZ = zz != 0 && std::count(game.begin(), game.end(), zz) == 1;
  if (GameCount* counter = WinClass(wins, saturday, hits, holdsZZ)) ++*counter;
}

void ShowWinTable(Program& program, const WinCounts& wins) {
  const std::span<const WinRow> rows =
      program.drawDay.IsSaturday() ? std::span<const WinRow>(kSaturdayRows) : std::span<const WinRow>(kWednesdayRows);
  int row = 13;
  for (const WinRow& entry : rows) {
    WriteAt(program.screen, 28, row, program.screen.colours.text, entry.label);
    WriteNumber(program.screen, 28 + static_cast<int>(entry.label.size()), row, program.screen.colours.numbers,
                wins.*entry.count, 8);
    ++row;
  }
}
