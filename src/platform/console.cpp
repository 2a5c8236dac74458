/*
 * Drawing calls change only the in-memory screen; the backend gets it when a frame is due or a key
 * is awaited. Colours are kept apart from the cells, so a change affects later writes only. The
 * cursor is part of the screen buffer and is therefore shown together with the text.
 */
#include "platform/console.h"

#include <utility>

// 142 sets colour 14 blinking (142 & 15 = 14, bit 128 set); a later plain 14 stops the blinking.
void Console::SetForeground(int value) {
  foreground_ = value & 15;
  blink_ = (value & 0xF0) != 0;
}

void Console::SetBackground(int value) { background_ = value & 7; }

void Console::GoTo(int column, int row) {
  // A position off the screen leaves the cursor where it was, so Write never indexes a cell
  // outside.
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  screen_.cursorColumn = column;
  screen_.cursorRow = row;
}

void Console::Write(std::string_view text) {
  for (char c : text) {
    if (screen_.cursorRow > kScreenRows) return;
    Cell& cell = screen_.at(screen_.cursorColumn, screen_.cursorRow);
    cell.ch = static_cast<std::uint8_t>(c);
    cell.fg = static_cast<std::uint8_t>(foreground_);
    cell.bg = static_cast<std::uint8_t>(background_);
    cell.blink = blink_;
    if (++screen_.cursorColumn > kScreenColumns) {
      screen_.cursorColumn = 1;
      if (screen_.cursorRow < kScreenRows) ++screen_.cursorRow;
      else screen_.cursorRow = kScreenRows + 1;  // past the end: further text is dropped
    }
  }
  // The row past the end is only a marker within one call: the cursor returns to the last cell,
  // which the next Write overwrites. Nothing scrolls.
  if (screen_.cursorRow > kScreenRows) {
    screen_.cursorRow = kScreenRows;
    screen_.cursorColumn = kScreenColumns;
  }
}

void Console::NewLine() {
  screen_.cursorColumn = 1;
  if (screen_.cursorRow < kScreenRows) ++screen_.cursorRow;
}

void Console::ClearScreen() {
  for (Cell& cell : screen_.cells) {
    cell = Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_), false};
  }
  screen_.cursorColumn = 1;
  screen_.cursorRow = 1;
}

void Console::SetCursorVisible(bool visible) { screen_.cursorVisible = visible; }

Key Console::ReadKey() {
  // The exchange empties the slot, so a key put back is delivered once.
  if (const std::optional<Key> key = std::exchange(putBack_, std::nullopt)) return *key;
  if (!backend_.KeyWaiting()) Present();
  return backend_.NextKey();
}

bool Console::KeyPressed() {
  // The clock for the frame pacing is read on every 16th call only: callers
  // poll once per evaluated game, far more often than frames are due.
  if ((++keyPolls_ & 15u) == 0) PresentIfDue();
  return putBack_ || backend_.KeyWaiting();
}

void Console::PresentIfDue() {
  const std::int64_t now = backend_.MonotonicMs();
  if (now - lastPresentMs_ >= 20) {
    backend_.Present(screen_);
    lastPresentMs_ = now;
  }
}

void Console::AnimationStep(int milliseconds) {
  if (backend_.KeyWaiting()) return;
  Present();
  backend_.Pause(milliseconds);
}

std::string Console::TextAt(int column, int row, int len) const {
  std::string text;
  // Cut at the right edge: five cells from column 78 give three characters.
  for (int i = 0; i < len && column + i <= kScreenColumns; ++i) text += static_cast<char>(screen_.at(column + i, row).ch);
  return text;
}
