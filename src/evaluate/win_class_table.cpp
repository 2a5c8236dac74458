#include "evaluate/win_class_table.h"

#include "platform/runtime_error.h"

namespace {

constexpr int kBetSize = 6;

// Classifies every combination of six of the numbers 1..count against the
// draw: bet[0] < ... < bet[5], advanced like an odometer.
void ClassifyAllBets(WinCounts& counts, bool saturday, int count, const SixNumbers& draw, int zz) {
  SixNumbers bet{1, 2, 3, 4, 5, 6};
  for (;;) {
    ClassifyGame(counts, saturday, bet, draw, zz);
    int place = kBetSize - 1;
    while (place >= 0 && bet[static_cast<std::size_t>(place)] == count - (kBetSize - 1 - place)) --place;
    if (place < 0) return;
    ++bet[static_cast<std::size_t>(place)];
    for (int next = place + 1; next < kBetSize; ++next) {
      bet[static_cast<std::size_t>(next)] = bet[static_cast<std::size_t>(next - 1)] + 1;
    }
  }
}

}  // namespace

const WinCounts& WinClassTable::row(int number) const {
  return rows[static_cast<std::size_t>(CheckRange(number, 1, rowCount, "WinClassTable") - 1)];
}

int WinClassRow(bool saturday, int hits, bool holdsZZ) {
  if (hits < 3 || hits > 6) return 0;
  if (saturday) return (6 - hits) * 2 + (holdsZZ ? 1 : 2);
  if (hits >= 5) return (6 - hits) * 2 + (holdsZZ ? 1 : 2);
  return hits == 4 ? 5 : 6;
}

WinClassTable FormWinClassTable(int numberCount, bool saturday) {
  CheckRange(numberCount, kBetSize, kMaxVollsystemNumbers, "FormWinClassTable");
  WinClassTable table;
  table.rowCount = saturday ? 8 : 6;
  std::array<bool, 8> formed{};
  for (int hits = 3; hits <= 6; ++hits) {
    for (bool holdsZZ : {true, false}) {
      const int row = WinClassRow(saturday, hits, holdsZZ);
      // ZZ among the system numbers needs one that was not drawn.
      if (formed[static_cast<std::size_t>(row - 1)] || (holdsZZ && hits == numberCount)) continue;
      formed[static_cast<std::size_t>(row - 1)] = true;
      // The system numbers are 1..numberCount; the draw holds 1..hits and
      // numbers above them all, ZZ is the next system number or 49.
      SixNumbers draw{};
      for (int i = 0; i < 6; ++i) draw[static_cast<std::size_t>(i)] = i < hits ? i + 1 : 40 + i;
      ClassifyAllBets(table.rows[static_cast<std::size_t>(row - 1)], saturday, numberCount, draw,
                      holdsZZ ? hits + 1 : 49);
    }
  }
  return table;
}

const WinClassTable& VollsystemWinClassTable(int numberCount, bool saturday) {
  static const auto tables = [] {
    std::array<std::array<WinClassTable, 2>, kMaxVollsystemNumbers + 1> all{};
    for (int count = kBetSize; count <= kMaxVollsystemNumbers; ++count) {
      for (int day = 0; day < 2; ++day)
        all[static_cast<std::size_t>(count)][static_cast<std::size_t>(day)] = FormWinClassTable(count, day == 1);
    }
    return all;
  }();
  return tables[static_cast<std::size_t>(
      CheckRange(numberCount, kBetSize, kMaxVollsystemNumbers, "VollsystemWinClassTable"))][saturday ? 1 : 0];
}
