#include "evaluate/vollsystem_evaluation.h"

#include <algorithm>

#include "evaluate/evaluation_flow.h"
#include "evaluate/system_evaluation_menu.h"
#include "program.h"
#include "systems/system_catalogue.h"

namespace {

void AddWins(WinCounts& wins, const WinCounts& row) {
  wins.six += row.six;
  wins.fivePlusZZ += row.fivePlusZZ;
  wins.five += row.five;
  wins.four += row.four;
  wins.threePlusZZ += row.threePlusZZ;
  wins.three += row.three;
}

bool EvaluateKindLine(Program& program, const EvaluationKind& kind, WinCounts& wins, std::span<const int> line,
                      const TargetDraws& targets) {
  const bool saturday = program.drawDay.IsSaturday();
  const WinClassTable& table = VollsystemWinClassTable(kind.numberCount, saturday);
  for (std::size_t t = 0; t < static_cast<std::size_t>(targets.count); ++t) {
    EvaluateVollsystemLine(table, saturday, line, targets.numbers[t], targets.zz[t], wins);
  }
  return true;
}

constexpr EvaluationTexts kVollsystemTexts{
    " Vollsystem Gewinnermittlung heute ",
    " Vollsystem Gewinnermittlung seit es Lotto gibt ",
    "Ihre Vollsystem Spielzahlen gespeichert haben. Return = Ok  Esc = Ende",
    "Ihre Vollsystem Spielzahlen gespeichert haben. Return = Ok  Esc = Ende",
    " folgendes Gewonnen ",
    " Ihre Vollsystem Zahlen werden ausgewertet ",
};

const MenuEntry<EvaluationChoice> kEntries[] = {
    {'1', 10, "1. Vollsystem Gewinnermittlung heute             ", RunToday},
    {'2', 14, "2. Vollsystem Gewinnermittlung seit es Lotto gibt", RunSinceLotto},
};

static_assert([] {
  for (const SystemDefinition& system : kVollsysteme) {
    if (system.numberCount < 6 || system.numberCount > kMaxVollsystemNumbers) return false;
  }
  return true;
}());

}  // namespace

void EvaluateVollsystemLine(const WinClassTable& table, bool saturday, std::span<const int> line,
                            const SixNumbers& draw, int zz, WinCounts& wins) {
  int hits = 0;
  for (int number : line) hits += static_cast<int>(std::count(draw.begin(), draw.end(), number));
  const bool holdsZZ = zz != 0 && std::find(line.begin(), line.end(), zz) != line.end();
  // The cells a situation can not reach are 0 in a formed table, so the
  // whole row is added.
  if (const int row = WinClassRow(saturday, hits, holdsZZ); row != 0) AddWins(wins, table.row(row));
}

MenuNext RunVollsystemEvaluation(Program& program, const SystemDefinition& system) {
  const EvaluationKind kind{
      .menuTitle = system.heading,
      .extension = system.extension,
      .texts = kVollsystemTexts,
      .numberCount = system.numberCount,
      .gamesPerLine = system.gameCount,
      .passPerDraw = true,
      .countersFromStart = true,
      .checkEachLine = true,
      .evaluateLine = EvaluateKindLine,
  };
  return RunEvaluationMenu(program, kind, kEntries, DrawSystemSubMenu);
}
