// Filling the in-memory archive of a test program directly, draw by draw.
#pragma once

#include <array>
#include <vector>

#include "archive/draw_archive.h"

// Z1..Z6 and ZZ of one draw.
using Draw = std::array<int, 7>;

// The draws go to slots 1..n, every later slot is cleared.
inline void FillArchive(DrawArchive& archive, const std::vector<Draw>& draws) {
  archive = DrawArchive{};
  for (std::size_t k = 0; k < draws.size(); ++k) {
    for (int field = 0; field <= kZZ; ++field) {
      archive.at(field, static_cast<int>(k) + 1) = static_cast<std::uint8_t>(draws[k][static_cast<std::size_t>(field)]);
    }
  }
}
