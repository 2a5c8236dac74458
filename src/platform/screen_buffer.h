// The 80x25 text screen in memory: cells of a CP437 character with colours.
#pragma once

#include <array>
#include <cstdint>

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;  // 0..15
  std::uint8_t bg = 0;  // 0..7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

struct ScreenBuffer {
  // Row after row from the top left: column 1 of row 1 is cell 0, column 80 of row 25 is cell
  // 1999.
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int cursorColumn = 1;  // 1-based
  int cursorRow = 1;
  bool cursorVisible = true;

  // Callers keep to 1..80 and 1..25, as nothing is checked here: column 81 of row 1 would be
  // column 1 of row 2.
  Cell& at(int column, int row) { return cells[static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1))]; }
  const Cell& at(int column, int row) const {
    return cells[static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1))];
  }
};
