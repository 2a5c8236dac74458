#include "evaluate/target_draws.h"

#include <algorithm>

#include "evaluate/bit_sliced_games.h"
#include "platform/runtime_error.h"

void AddTargetDraw(TargetDraws& targets, const DrawValues& draw) {
  const auto slot = static_cast<std::size_t>(CheckRange(targets.count, 0, kMaxDraws - 1, "TargetDraws"));
  targets.draws[slot] = draw;
  const SixNumbers& numbers = draw.numbers;
  bool repeats = false;
  for (int number : numbers) {
    if (!IsLottoNumber(number)) continue;
    if (std::count(numbers.begin(), numbers.end(), number) == 1) {
      SetDrawBit(targets.drawn[static_cast<std::size_t>(number)], slot);
    } else {
      repeats = true;
    }
  }
  if (IsLottoNumber(draw.zz)) SetDrawBit(targets.zzIs[static_cast<std::size_t>(draw.zz)], slot);
  if (repeats) {
    SetDrawBit(targets.repeats, slot);
    ++targets.repeating;
  }
  ++targets.count;
}

void AddArchivedDraws(TargetDraws& targets, const DrawArchive& archive, const DrawRange& range) {
  for (int slot = range.first; slot <= range.last; ++slot) AddTargetDraw(targets, ArchivedDraw(archive, slot));
}

int DrawWordCount(const TargetDraws& targets) { return DrawWordsFor(targets.count); }

void ClassifyAgainstTargets(WinCounts& wins, bool saturday, const SixNumbers& game, const TargetDraws& targets,
                            MachinePath path) {
  if (!std::all_of(game.begin(), game.end(), IsLottoNumber)) {
    for (std::size_t t = 0; t < static_cast<std::size_t>(targets.count); ++t) {
      ClassifyGame(wins, saturday, game, targets.draws[t]);
    }
    return;
  }
  // A game number hits where it stands exactly once in the draw, each copy
  // of it in the game once. The game holds ZZ where ZZ is one of the numbers
  // it holds once: a number it repeats adds no ZZ set.
  GameBits bits{};
  for (std::size_t i = 0; i < 6; ++i) {
    const auto number = static_cast<std::size_t>(game[i]);
    bits.hits[i] = &targets.drawn[number];
    bits.zz[i] = &targets.zzIs[std::count(game.begin(), game.end(), game[i]) == 1 ? number : 0];
  }
  CountGameBits({&bits, 1}, DrawWordCount(targets), saturday, wins, path);
}
