// The draws of the selected day in memory, and how often each number was drawn.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/runtime_error.h"

// The draws of a Saturday or Wednesday archive.
constexpr int kMaxDraws = 3000;
// The most draws any archive holds: the dated archive's 10,000.
constexpr int kMaxArchiveDraws = 10000;
constexpr int kNumbers = 49;

// Field indexes of a draw: Z1..Z6 are 0..5, ZZ is 6.
constexpr int kZZ = 6;

// Seven parallel byte columns with the slots 0..capacity, the day's most
// draws (kMaxDraws unless told); draw k is line k of the archive file, slot 0
// always holds zeros.
struct DrawArchive {
  int capacity = kMaxDraws;
  std::array<std::array<std::uint8_t, kMaxArchiveDraws + 1>, 7> column{};

  std::uint8_t& at(int field, int slot) {
    CheckRange(field, 0, 6, "DrawArchive");
    CheckRange(slot, 0, capacity, "DrawArchive");
    return column[static_cast<std::size_t>(field)][static_cast<std::size_t>(slot)];
  }
  std::uint8_t at(int field, int slot) const { return const_cast<DrawArchive&>(*this).at(field, slot); }
};

struct FrequencyEntry {
  std::uint16_t count = 0;
  std::uint8_t number = 0;
};

// 49 entries, indexed 1..49 through at().
struct FrequencyTable {
  std::array<FrequencyEntry, kNumbers> entry{};

  FrequencyEntry& at(int place) {
    CheckRange(place, 1, kNumbers, "FrequencyTable");
    return entry[static_cast<std::size_t>(place - 1)];
  }
  const FrequencyEntry& at(int place) const { return const_cast<FrequencyTable&>(*this).at(place); }
};

// Six numbers of a game or a draw: 1..49 in valid data, 0 for an unreadable
// field or a number not entered, anything a two-character field can hold
// otherwise.
using SixNumbers = std::array<int, 6>;

// One draw: Z1..Z6 and ZZ (0 for a Saturday without additional number or a
// number not entered).
struct DrawValues {
  SixNumbers numbers{};
  int zz = 0;

  // Fields 0..5 are Z1..Z6, kZZ is ZZ.
  int& at(int field) {
    CheckRange(field, 0, kZZ, "DrawValues");
    return field == kZZ ? zz : numbers[static_cast<std::size_t>(field)];
  }
  int at(int field) const { return const_cast<DrawValues&>(*this).at(field); }

  // Z1..Z6 are set, as in an archived draw; its ZZ may still be 0 (a
  // Saturday without additional number).
  bool HoldsSixNumbers() const { return std::find(numbers.begin(), numbers.end(), 0) == numbers.end(); }

  bool operator==(const DrawValues&) const = default;
};

// The draw in an archive slot; before the first draw there is none (zeros).
inline DrawValues ArchivedDraw(const DrawArchive& archive, int slot) {
  DrawValues draw;
  if (slot < 1) return draw;
  for (int field = 0; field <= kZZ; ++field) draw.at(field) = archive.at(field, slot);
  return draw;
}

// Today's draw(s): A is Saturday's draw or Wednesday's "Ziehung A", B is
// Wednesday's "Ziehung B".
struct TodaysDraw {
  DrawValues a, b;
};
