#include "evaluate/vew_evaluation.h"

#include <algorithm>

#include "evaluate/evaluation_flow.h"
#include "evaluate/system_evaluation_menu.h"
#include "program.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "systems/system_catalogue.h"

namespace {

// The row of each value a line can hold (its fields have two characters);
// 0 where the value is not among the system numbers.
constexpr int kLookupValues = 256;
using RowLookup = std::array<std::uint8_t, kLookupValues>;

RowLookup LineRows(std::span<const int> line) {
  RowLookup rows{};
  for (std::size_t r = 0; r < line.size(); ++r) {
    if (line[r] >= 0 && line[r] < kLookupValues)
      rows[static_cast<std::size_t>(line[r])] = static_cast<std::uint8_t>(r + 1);
  }
  return rows;
}

// The last position of the value among the system numbers, or 0.
int RowOf(const RowLookup& rows, std::span<const int> line, int value) {
  if (value >= 0 && value < kLookupValues) return rows[static_cast<std::size_t>(value)];
  for (std::size_t r = line.size(); r > 0; --r) {
    if (line[r - 1] == value) return static_cast<int>(r);
  }
  return 0;
}

// The rows a draw hits as bit sets: level 0 holds every row hit, level 1 the
// rows hit a second time (a number drawn twice), and so on.
struct DrawRows {
  std::array<std::uint32_t, 6> level{};
  int levels = 0;
  std::uint32_t zz = 0;  // the bit of the row of ZZ, if any
};

DrawRows RowsOfDraw(const RowLookup& rows, std::span<const int> line, const SixNumbers& numbers, int zz) {
  DrawRows drawn;
  for (int number : numbers) {
    const int row = RowOf(rows, line, number);
    if (row == 0) continue;
    const std::uint32_t bit = std::uint32_t{1} << row;
    int level = 0;
    while (drawn.level[static_cast<std::size_t>(level)] & bit) ++level;
    drawn.level[static_cast<std::size_t>(level)] |= bit;
    drawn.levels = std::max(drawn.levels, level + 1);
  }
  const int zzRow = zz == 0 ? 0 : RowOf(rows, line, zz);
  if (zzRow != 0) drawn.zz = std::uint32_t{1} << zzRow;
  return drawn;
}

// The number of rows in a bit set. std::popcount is a library call unless
// the build targets a processor with its own instruction; this stays inline.
constexpr int RowCount(std::uint32_t bits) {
  bits = bits - ((bits >> 1) & 0x55555555u);
  bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((bits * 0x01010101u) >> 24);
}

// The hits of game k: every cell of its column in the rows hit, with its
// value, once per drawn number.
int GameHits(const VewTable& table, const DrawRows& drawn, std::size_t k) {
  int hits = 0;
  for (std::size_t level = 0; level < static_cast<std::size_t>(drawn.levels); ++level) {
    for (std::size_t plane = 0; plane < static_cast<std::size_t>(table.planeCount); ++plane) {
      hits += RowCount(drawn.level[level] & table.columns[k][plane]) << plane;
    }
  }
  return hits;
}

// A VEW system as an evaluation kind: its scheme goes along to the line.
struct VewKind : EvaluationKind {
  const VewTable* table;
};

bool EvaluateKindLine(Program& program, const EvaluationKind& kind, WinCounts& wins, std::span<const int> line,
                      const TargetDraws& targets) {
  return EvaluateVewLine(program, *static_cast<const VewKind&>(kind).table, kind.gamesPerLine, wins, line, targets);
}

constexpr EvaluationTexts kVewTexts{
    " Vew Gewinnermittlung heute ",
    " Vew Gewinnermittlung seit es Lotto gibt ",
    " Ihre Vew Spielzahlen gespeichert haben.     Return = Ok     Esc = Ende ",
    " Ihre Vew Spielzahlen gespeichert haben.     Return = Ok     Esc = Ende ",
    " folgendes gewonnen ",
    " Ihre Vew Zahlen werden ausgewertet ",
};

const MenuEntry<EvaluationChoice> kEntries[] = {
    {'1', 10, "1. Vew Gewinnermittlung heute             ", RunToday},
    {'2', 14, "2. Vew Gewinnermittlung seit es Lotto gibt", RunSinceLotto},
};

void DrawVewMenu(Program& program, const EvaluationKind& kind) {
  DrawSystemSubMenu(program, kind);
  WriteAt(program.screen, 61, 20, program.screen.colours.text, " Systemspiele ");
  WriteNumber(program.screen, 75, 20, program.screen.colours.numbers, kind.gamesPerLine, 3);
}

}  // namespace

bool EvaluateVewLine(Program& program, const VewTable& table, int gameCount, WinCounts& wins, std::span<const int> line,
                     const TargetDraws& targets) {
  const RowLookup rows = LineRows(line);
  const auto games = static_cast<std::size_t>(CheckRange(gameCount, 1, kMaxVewGames, "EvaluateVewLine"));
  // The winning games by their hits (7 for seven and more) and whether they
  // hold ZZ; the others are not counted, which keeps the loop free of stores.
  std::array<std::int32_t, 16> tally{};
  int untilPoll = 1;
  bool stopped = false;
  for (int target = 0; target < targets.count && !stopped; ++target) {
    const auto t = static_cast<std::size_t>(target);
    const DrawRows drawn = RowsOfDraw(rows, line, targets.numbers[t], targets.zz[t]);
    // A table of 0s and 1s against distinct drawn numbers: one bit set each.
    const bool plain = drawn.levels <= 1 && table.planeCount <= 1;
    for (std::size_t k = 1; k <= games; ++k) {
      int hits = 0;
      if (plain) {
        // Most games have fewer than three hits: two rows taken off leave nothing.
        std::uint32_t beyondTwo = drawn.level[0] & table.columns[k][0];
        beyondTwo &= beyondTwo - 1;
        beyondTwo &= beyondTwo - 1;
        if (beyondTwo != 0) hits = 2 + RowCount(beyondTwo);
      } else {
        hits = GameHits(table, drawn, k);
      }
      if (hits >= 3) {
        const bool holdsZZ = (table.marked[k] & drawn.zz) != 0;
        ++tally[static_cast<std::size_t>(std::min(hits, 7) * 2 + (holdsZZ ? 1 : 0))];
      }
      if (--untilPoll > 0) continue;
      if (!program.screen.console.KeyPressed()) {
        untilPoll = kGamesPerPoll;
        continue;
      }
      untilPoll = 1;
      if (CheckEscape(program.screen)) {
        stopped = true;
        break;
      }
    }
  }
  const bool saturday = program.drawDay.IsSaturday();
  for (int hits = 3; hits <= 6; ++hits) {
    for (int holdsZZ = 0; holdsZZ <= 1; ++holdsZZ) {
      *WinClass(wins, saturday, hits, holdsZZ == 1) += tally[static_cast<std::size_t>(hits * 2 + holdsZZ)];
    }
  }
  return !stopped;
}

MenuNext RunVewEvaluation(Program& program, const SystemDefinition& system) {
  const VewTable table = LoadVewTable(system);
  CheckVewTable(program, system, table);
  const VewKind kind{{
                         .menuTitle = system.heading,
                         .extension = system.extension,
                         .texts = kVewTexts,
                         .numberCount = system.numberCount,
                         .gamesPerLine = system.gameCount,
                         .passPerDraw = true,
                         .countersFromStart = true,
                         .checkEachLine = false,  // EvaluateVewLine checks after every game
                         .evaluateLine = EvaluateKindLine,
                     },
                     &table};
  return RunEvaluationMenu(program, kind, kEntries, DrawVewMenu);
}
