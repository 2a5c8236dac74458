#include "evaluate/target_draws.h"

#include <bit>
#include <optional>

#include "platform/runtime_error.h"

namespace {

// The bit set of the numbers, when they are distinct and all in 0..63.
std::optional<std::uint64_t> NumberMask(const SixNumbers& numbers) {
  std::uint64_t mask = 0;
  for (int number : numbers) {
    if (number < 0 || number > 63) return std::nullopt;
    const std::uint64_t bit = std::uint64_t{1} << number;
    if (mask & bit) return std::nullopt;
    mask |= bit;
  }
  return mask;
}

}  // namespace

void AddTargetDraw(TargetDraws& targets, const SixNumbers& numbers, int zz) {
  const auto slot = static_cast<std::size_t>(CheckRange(targets.count, 0, kMaxDraws - 1, "TargetDraws"));
  targets.numbers[slot] = numbers;
  targets.zz[slot] = zz;
  const std::optional<std::uint64_t> mask = NumberMask(numbers);
  if (mask && zz >= 0 && zz <= 63) {
    targets.mask[slot] = *mask;
    targets.zzMask[slot] = zz != 0 ? std::uint64_t{1} << zz : 0;
  } else {
    targets.mask[slot] = 0;
    targets.zzMask[slot] = 0;
    ++targets.unmasked;
  }
  ++targets.count;
}

void AddTodaysDraw(TargetDraws& targets, const DrawValues& draw) { AddTargetDraw(targets, draw.numbers, draw.zz); }

void AddArchivedDraws(TargetDraws& targets, const DrawArchive& archive, const DrawRange& range) {
  for (int slot = range.first; slot <= range.last; ++slot) {
    const DrawValues draw = ArchivedDraw(archive, slot);
    AddTargetDraw(targets, draw.numbers, draw.zz);
  }
}

void ClassifyAgainstTargets(WinCounts& wins, bool saturday, const SixNumbers& game, const TargetDraws& targets) {
  const auto count = static_cast<std::size_t>(targets.count);
  const std::optional<std::uint64_t> gameMask = NumberMask(game);
  if (!gameMask) {
    for (std::size_t i = 0; i < count; ++i) ClassifyGame(wins, saturday, game, targets.numbers[i], targets.zz[i]);
    return;
  }
  // A game of distinct numbers against a draw of distinct numbers: the hits
  // are the common bits, and the game holds ZZ when it holds its bit. Most
  // draws share fewer than three numbers with a game: with the two lowest
  // common bits taken away nothing is left, and the draw counts nowhere. An
  // unmasked draw has no bits and is classified by the rule itself below.
  const std::uint64_t g = *gameMask;
  const auto classify = [&](std::size_t i) {
    std::uint64_t common = g & targets.mask[i];
    common &= common - 1;
    common &= common - 1;
    if (common == 0) return;
    const int hits = std::popcount(g & targets.mask[i]);
    ++*WinClass(wins, saturday, hits, (g & targets.zzMask[i]) != 0);
  };
  // Blocks of draws are first tested together, without a branch per draw;
  // only a block with three hits somewhere is looked at draw by draw.
  constexpr std::size_t kBlock = 8;
  std::size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    std::uint64_t any = 0;
    for (std::size_t k = i; k < i + kBlock; ++k) {
      std::uint64_t common = g & targets.mask[k];
      common &= common - 1;
      any |= common & (common - 1);
    }
    if (any == 0) continue;
    for (std::size_t k = i; k < i + kBlock; ++k) classify(k);
  }
  for (; i < count; ++i) classify(i);
  if (targets.unmasked == 0) return;
  for (std::size_t i = 0; i < count; ++i) {
    if (targets.mask[i] == 0) ClassifyGame(wins, saturday, game, targets.numbers[i], targets.zz[i]);
  }
}
