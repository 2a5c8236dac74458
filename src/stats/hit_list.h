// The draws of a range that hold one number among their six drawn numbers.
#pragma once

#include <array>
#include <cstdint>

#include "archive/draw_archive.h"
#include "archive/draw_range.h"

inline constexpr int kMaxHits = 1000;

// Entry k (1..kMaxHits) is the draw number of the k-th hit; entries past the
// last hit hold 0, the archive slot that always holds zeros.
struct HitList {
  std::array<std::uint16_t, kMaxHits> draw{};
  int hits = 0;
  bool truncated = false;  // the range held more hits than the list takes

  std::uint16_t Entry(int number) const {
    CheckRange(number, 1, kMaxHits, "HitList");
    return draw[static_cast<std::size_t>(number - 1)];
  }
};

// The draws of the range, ascending, whose Z1..Z6 hold the number; the
// additional number is not searched. Stops at kMaxHits hits.
HitList FindHits(const DrawArchive& archive, int number, const DrawRange& range);
