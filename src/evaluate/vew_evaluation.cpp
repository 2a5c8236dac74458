/*
 * Counts the games of a VEW line into win classes. RunVewEvaluation loads the table, then hands
 * its address and EvaluateKindLine to the shared menu in an EvaluationKind; from there a line
 * passes to EvaluateVewLine, which lets CountVewLine do the counting and then looks at the
 * keyboard. CountVewLine chooses between bit sets, which treat many draws at once, and the plain
 * rule, and both must give the same counts. The counts are added to the caller's wins, which is
 * not cleared here.
 */
#include "evaluate/vew_evaluation.h"

#include <algorithm>
#include <bit>

#include "evaluate/bit_sliced_games.h"
#include "evaluate/evaluation_flow.h"
#include "evaluate/system_evaluation_menu.h"
#include "program.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "systems/system_catalogue.h"

namespace {

// Whether the bit sets can count the line: each game's hits are then the sum
// of at most six rows' sets, and a row whose number stands again further on
// is never hit.
bool FitsBitSets(const VewTable& table, std::size_t games, std::span<const int> line, const TargetDraws& targets) {
  // A set has one bit per draw, so it can not show that a draw holds a number twice, while the
  // plain rule counts such a number twice. One repeating target therefore sends the whole line to
  // the plain rule.
  if (targets.repeating != 0 || !VewTableFitsBitSets(table, games, line)) return false;
  // VewRowNumbersOf gives a number outside 1..49 the empty set, but VewRowOf compares values
  // without a range, so the two ways could differ on such a line.
  return std::all_of(line.begin(), line.end(), IsLottoNumber);
}

// Collects for each game pointers to the sets of its numbers. They point into targets, so nothing
// is copied and targets must stay unchanged until CountGameBits returns.
void CountByBitSets(const VewTable& table, std::size_t games, bool saturday, std::span<const int> line,
                    const TargetDraws& targets, WinCounts& wins, MachinePath path) {
  const VewRowNumbers rowNumber = VewRowNumbersOf(line);
  std::array<GameBits, kMaxVewGames> bits;
  for (std::size_t k = 1; k <= games; ++k) {
    GameBits& game = bits[k - 1];
    std::size_t i = 0;
    // Takes the marked rows from the lowest up, clearing one bit per turn: 0b1010 gives row 1,
    // then 0b1000 gives row 3. FitsBitSets must have passed first, as a seventh bit would write
    // beyond the six places of a game.
    for (std::uint32_t rows = table.columns[k][0]; rows != 0; rows &= rows - 1) {
      const std::size_t number = rowNumber[static_cast<std::size_t>(std::countr_zero(rows))];
      game.hits[i] = &targets.drawn[number];
      game.zz[i] = &targets.zzIs[number];
      ++i;
    }
    // A column with fewer than six 1s leaves places over; they get set 0, the empty set, which
    // adds no hit. With four 1s, places 4 and 5 are filled here.
    for (; i < 6; ++i) {
      game.hits[i] = &targets.drawn[0];
      game.zz[i] = &targets.zzIs[0];
    }
  }
  CountGameBits({bits.data(), games}, DrawWordCount(targets), saturday, wins, path);
}

bool EvaluateKindLine(Program& program, const EvaluationKind& kind, WinCounts& wins, std::span<const int> line,
                      const TargetDraws& targets) {
  return EvaluateVewLine(program, *kind.table, kind.gamesPerLine, wins, line, targets);
}

// The texts go to the members of EvaluationTexts by position, so their order matters.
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
  // The label is 14 characters long, so the number starts at 61 + 14 = 75. Its three places are
  // enough for the largest system of 132 games.
  WriteAt(program.screen, 61, 20, program.screen.colours.text, " Systemspiele ");
  WriteNumber(program.screen, 75, 20, program.screen.colours.numbers, kind.gamesPerLine, 3);
}

}  // namespace

bool EvaluateVewLine(Program& program, const VewTable& table, int gameCount, WinCounts& wins, std::span<const int> line,
                     const TargetDraws& targets) {
  // The line is counted in full before a key is looked at, so after Esc its wins are already in
  // the counters.
  CountVewLine(table, gameCount, program.drawDay.IsSaturday(), line, targets, wins);
  const GameCount games = GameCount{gameCount} * targets.count;
  // With no key waiting the loop ends at once, however many games were counted.
  for (GameCount game = 0; game < games && program.screen.console.KeyPressed(); ++game) {
    if (CheckEscape(program.screen)) return false;
  }
  return true;
}

void CountVewLine(const VewTable& table, int gameCount, bool saturday, std::span<const int> line,
                  const TargetDraws& targets, WinCounts& wins, MachinePath path) {
  // The range is checked before the cast, so a negative count can not become a huge index into the
  // columns.
  const auto games = static_cast<std::size_t>(CheckRange(gameCount, 1, kMaxVewGames, "EvaluateVewLine"));
  if (FitsBitSets(table, games, line, targets)) {
    CountByBitSets(table, games, saturday, line, targets, wins, path);
  } else {
    CountVewLinePlain(table, gameCount, saturday, line, targets, wins);
  }
}

void CountVewLinePlain(const VewTable& table, int gameCount, bool saturday, std::span<const int> line,
                       const TargetDraws& targets, WinCounts& wins) {
  const auto games = static_cast<std::size_t>(CheckRange(gameCount, 1, kMaxVewGames, "EvaluateVewLine"));
  for (std::size_t t = 0; t < static_cast<std::size_t>(targets.count); ++t) {
    std::array<std::size_t, 6> rows{};
    const DrawValues& draw = targets.draws[t];
    // The rows are looked up once per draw and serve all games. A number missing from the line
    // gives row 0, whose cells are 0, so it needs no test below.
    for (std::size_t i = 0; i < 6; ++i) rows[i] = VewRowOf(line, draw.numbers[i]);
    // Without the test for 0, a system number 0 in the line would match a draw that has no
    // additional number.
    const std::size_t zzRow = draw.zz == 0 ? 0 : VewRowOf(line, draw.zz);
    for (std::size_t k = 1; k <= games; ++k) {
      int hits = 0;
      // The digit itself is added, so a cell of 2 counts as two hits; this is why tables with
      // digits above 1 stay with the plain rule.
      for (std::size_t row : rows) hits += table.cells[row][k];
      const bool holdsZZ = zzRow != 0 && table.cells[zzRow][k] != 0;
      // A null pointer means that the game falls into no win class.
      if (GameCount* counter = WinClass(wins, saturday, hits, holdsZZ)) ++*counter;
    }
  }
}

bool VewTableFitsBitSets(const VewTable& table, std::size_t games, std::span<const int> line) {
  // A digit of 2 or more uses a plane above 0 and makes planeCount at least 2. A line of more than
  // 26 numbers would not fit the array of VewRowNumbersOf.
  if (table.planeCount > 1 || line.size() > static_cast<std::size_t>(kMaxVewNumbers)) return false;
  for (std::size_t k = 1; k <= games; ++k) {
    if (std::popcount(table.columns[k][0]) > 6) return false;
  }
  return true;
}

// The line must hold at most kMaxVewNumbers numbers; the caller checks this. For 7, 12, 7 the rows
// 1 to 3 get 0, 12 and 7, in step with VewRowOf.
VewRowNumbers VewRowNumbersOf(std::span<const int> line) {
  VewRowNumbers rowNumber{};
  for (std::size_t r = 0; r < line.size(); ++r) {
    const bool last = std::find(line.begin() + static_cast<std::ptrdiff_t>(r) + 1, line.end(), line[r]) == line.end();
    rowNumber[r + 1] = last && IsLottoNumber(line[r]) ? static_cast<std::size_t>(line[r]) : 0;
  }
  return rowNumber;
}

std::size_t VewRowOf(std::span<const int> line, int value) {
  std::size_t row = 0;
  for (std::size_t r = 0; r < line.size(); ++r) {
    if (line[r] == value) row = r + 1;
  }
  return row;
}

MenuNext RunVewEvaluation(Program& program, const SystemDefinition& system) {
  // The table is a local that kind points to; it lives until RunEvaluationMenu has returned.
  // Faulty columns are reported first, but the evaluation goes on with them.
  const VewTable table = LoadVewTable(system);
  CheckVewTable(program, system, table);
  const EvaluationKind kind{
      .gameDirectory = "VEW\\",
      .systemName = system.systemName,
      .menuTitle = system.heading,
      .extension = system.extension,
      .texts = kVewTexts,
      .numberCount = system.numberCount,
      .gamesPerLine = system.gameCount,
      .passPerDraw = true,
      .countersFromStart = true,
      .checkEachLine = false,  // EvaluateVewLine takes the keys, one per game
      .evaluateLine = EvaluateKindLine,
      .table = &table,
  };
  return RunEvaluationMenu(program, kind, kEntries, DrawVewMenu);
}
