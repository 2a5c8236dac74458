// The win classes of games against every target draw at once: a game's hits
// per draw are the sum of up to six bit sets over the draws, added bit-sliced
// (three bits per draw), and the classes are counted by popcount.
#pragma once

#include <array>
#include <span>

#include "evaluate/machine_path.h"
#include "evaluate/target_draws.h"
#include "evaluate/win_counts.h"

struct GameBits {
  // The hits of the game in a draw are how many of these sets hold it; a set
  // may stand more than once, an empty set adds nothing.
  std::array<const DrawBits*, 6> hits;
  // The game holds ZZ in the draws of the union of these sets.
  std::array<const DrawBits*, 6> zz;
};

// Adds the class of every game against every draw of the first words words
// (a multiple of four) to wins, as WinClass does: 3..6 hits, ZZ splitting
// five hits and, on Saturday, three.
void CountGameBits(std::span<const GameBits> games, int words, bool saturday, WinCounts& wins, MachinePath path);
