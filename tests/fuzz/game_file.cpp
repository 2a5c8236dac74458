// The game-file reader on any file: the first byte picks the kind (Normal-
// Lotto or one of the Vollsysteme) and the draw day, the rest is the file.
// Every line is read by ReadGameLine and evaluated against a few draws, valid
// and odd ones, as the evaluation does; the counts stay within what the
// lines can win, and a Vollsystem line counts the same by the draws' bit sets
// as by the rule draw by draw.
#include <array>
#include <span>

#include "evaluate/evaluation_flow.h"
#include "evaluate/target_draws.h"
#include "evaluate/vollsystem_evaluation.h"
#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "systems/system_catalogue.h"

namespace {

GameCount Total(const WinCounts& wins) {
  return wins.six + wins.fivePlusZZ + wins.five + wins.four + wins.threePlusZZ + wins.three;
}

bool Same(const WinCounts& a, const WinCounts& b) {
  return a.six == b.six && a.fivePlusZZ == b.fivePlusZZ && a.five == b.five && a.four == b.four &&
         a.threePlusZZ == b.threePlusZZ && a.three == b.three;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool saturday = data[0] & 1;
  const std::size_t kind = (data[0] >> 1) % (kVollsysteme.size() + 1);
  const int numberCount = kind == 0 ? 6 : kVollsysteme[kind - 1].numberCount;
  const GameCount gamesPerLine = kind == 0 ? 1 : kVollsysteme[kind - 1].gameCount;
  ScratchFolder scratch;
  ScratchFolder::Write("GAME.Z", Bytes(data + 1, size - 1));
  TargetDraws targets;
  AddTargetDraw(targets, {{2, 6, 10, 42, 45, 47}, 1});
  AddTargetDraw(targets, {{1, 2, 3, 4, 5, 6}, 0});
  AddTargetDraw(targets, {{0, 0, 0, 0, 0, 0}, 0});  // a draw not yet entered
  AddTargetDraw(targets, {{99, 63, 64, 7, 7, 0}, 99});
  AddTargetDraw(targets, {{4, 9, 16, 25, 36, 49}, 4});
  try {
    std::array<int, kMaxLineNumbers> numbers{};
    const std::span<int> line(numbers.data(), static_cast<std::size_t>(numberCount));
    for (const std::string& text : ReadTextFile("GAME.Z", {kAllLines, 1 << 20}, "GAME.Z").lines) {
      ReadGameLine(text, line);
      for (const int n : line) Require(n >= -9 && n <= 99, "a two-character field holds -9..99");
      WinCounts wins;
      if (kind == 0) {
        SixNumbers game;
        std::copy(line.begin(), line.end(), game.begin());
        ClassifyAgainstTargets(wins, saturday, game, targets);
      } else {
        const WinClassTable& table = VollsystemWinClassTable(numberCount, saturday);
        for (int t = 0; t < targets.count; ++t) {
          EvaluateVollsystemLine(table, saturday, line, targets.draws[static_cast<std::size_t>(t)], wins);
        }
        WinCounts bySets;
        EvaluateVollsystemTargets(table, saturday, line, targets, bySets);
        Require(Same(bySets, wins), "the bit sets count as the rule does");
      }
      Require(Total(wins) >= 0 && Total(wins) <= gamesPerLine * targets.count, "at most one class per game");
    }
  } catch (const RuntimeError&) {
  }
  return 0;
}
