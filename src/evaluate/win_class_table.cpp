#include "evaluate/win_class_table.h"

#include "platform/runtime_error.h"

namespace {

constexpr int kBetSize = 6;

// The bets of a line of numberCount system numbers that holds hits drawn
// numbers and, when holdsZZ, ZZ among the others, by class: a bet of k drawn
// numbers takes its other 6 - k numbers from the undrawn ones, with ZZ or
// without. ZZ held with every system number drawn is no situation: nothing.
constexpr WinCounts SituationRow(int numberCount, bool saturday, int hits, bool holdsZZ) {
  WinCounts row;
  const int others = numberCount - hits - (holdsZZ ? 1 : 0);  // undrawn numbers other than ZZ
  if (others < 0) return row;
  const auto bets = [&](int k, bool withZZ) {
    if (withZZ && !holdsZZ) return GameCount{0};
    return Choose(hits, k) * Choose(others, kBetSize - k - (withZZ ? 1 : 0));
  };
  row.six = bets(6, true) + bets(6, false);
  row.fivePlusZZ = bets(5, true);
  row.five = bets(5, false);
  row.four = bets(4, true) + bets(4, false);
  if (saturday) {
    row.threePlusZZ = bets(3, true);
    row.three = bets(3, false);
  } else {
    row.three = bets(3, true) + bets(3, false);
  }
  return row;
}

// On Wednesday the situations of 4 and of 3 hits with and without ZZ share a
// row; both give it the same counts.
constexpr WinClassTable FormWinClassTable(int numberCount, bool saturday) {
  WinClassTable table;
  table.rowCount = saturday ? 8 : 6;
  for (int hits = 3; hits <= kBetSize; ++hits) {
    for (const bool holdsZZ : {true, false}) {
      table.rows[static_cast<std::size_t>(WinClassRow(saturday, hits, holdsZZ) - 1)] =
          SituationRow(numberCount, saturday, hits, holdsZZ);
    }
  }
  return table;
}

constexpr auto kTables = [] {
  std::array<std::array<WinClassTable, 2>, kMaxVollsystemNumbers + 1> all{};
  for (int count = kBetSize; count <= kMaxVollsystemNumbers; ++count) {
    for (int day = 0; day < 2; ++day)
      all[static_cast<std::size_t>(count)][static_cast<std::size_t>(day)] = FormWinClassTable(count, day == 1);
  }
  return all;
}();

}  // namespace

const WinCounts& WinClassTable::row(int number) const {
  return rows[static_cast<std::size_t>(CheckRange(number, 1, rowCount, "WinClassTable") - 1)];
}

const WinClassTable& VollsystemWinClassTable(int numberCount, bool saturday) {
  return kTables[static_cast<std::size_t>(
      CheckRange(numberCount, kBetSize, kMaxVollsystemNumbers, "VollsystemWinClassTable"))][saturday ? 1 : 0];
}
