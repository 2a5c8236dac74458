#include "platform/terminal_screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace {

// The ANSI colour number of each DOS colour 0..7 (black, blue, green, cyan,
// red, magenta, brown, grey); DOS 8..15 are the bright ANSI colours.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// ASCII look-alikes of CP437 for a terminal without UTF-8: the glyphs 0..31,
// then 128..255.
constexpr std::string_view kAsciiLow = " oo*****#o#mfdd*><|!PS-|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--//!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "asGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);

constexpr std::string_view kSizeRequestUtf8 = "Bitte das Terminal auf mindestens 80x25 Zeichen vergrößern";
constexpr std::string_view kSizeRequestAscii = "Bitte das Terminal auf mindestens 80x25 Zeichen vergroessern";

// Plain colours, no line wrap (a glyph in column 80 never scrolls), cursor
// off, cursor home, terminal cleared.
constexpr std::string_view kClearTerminal = "\x1b[0m\x1b[?7l\x1b[?25l\x1b[H\x1b[2J";

void AppendNumber(int value, std::string& out) {
  if (value >= 10) AppendNumber(value / 10, out);
  out += static_cast<char>('0' + value % 10);
}

void AppendCursorPosition(int column, int row, std::string& out) {
  out += "\x1b[";
  AppendNumber(row, out);
  out += ';';
  AppendNumber(column, out);
  out += 'H';
}

}  // namespace

void TerminalScreen::AppendGlyph(std::uint8_t ch, std::string& out) const {
  if (utf8_)
    out += Cp437ToUtf8(ch);
  else if (ch < 32)
    out += kAsciiLow[ch];
  else if (ch == 127)
    out += '^';
  else if (ch > 127)
    out += kAsciiHigh[ch - 128u];
  else
    out += static_cast<char>(ch);
}

void TerminalScreen::Render(const ScreenBuffer& screen, std::string& out) {
  const bool everyCell = !valid_;
  if (everyCell) {
    out += kClearTerminal;
    column_ = row_ = 1;
    foreground_ = background_ = blink_ = -1;
    cursorShown_ = 0;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.at(column, row);
      if (!everyCell && cell == shown_.at(column, row)) continue;
      SetCursorShown(false, out);  // no flicker of the cursor over the cells being painted
      MoveTo(column, row, out);
      SetColours(cell, out);
      AppendGlyph(cell.ch, out);
      column_ = column < kScreenColumns ? column + 1 : -1;  // at the margin the cursor's place is the terminal's
    }
  }
  if (screen.cursorVisible) {
    MoveTo(std::clamp(screen.cursorColumn, 1, kScreenColumns), std::clamp(screen.cursorRow, 1, kScreenRows), out);
  }
  SetCursorShown(screen.cursorVisible, out);
  shown_ = screen;
  valid_ = true;
}

void TerminalScreen::RenderSizeRequest(int columns, std::string& out) {
  out += kClearTerminal;
  const std::string_view request = utf8_ ? kSizeRequestUtf8 : kSizeRequestAscii;
  int shown = 0;
  for (char c : request) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && shown++ == columns) break;  // counts characters, not bytes
    out += c;
  }
  Invalidate();
}

void TerminalScreen::MoveTo(int column, int row, std::string& out) {
  if (column == column_ && row == row_) return;
  if (row == row_ && column_ > 0 && column > column_) {
    out += "\x1b[";
    if (column - column_ > 1) AppendNumber(column - column_, out);
    out += 'C';
  } else {
    AppendCursorPosition(column, row, out);
  }
  column_ = column;
  row_ = row;
}

void TerminalScreen::SetColours(const Cell& cell, std::string& out) {
  const int foreground = cell.fg & 15;
  const int background = cell.bg & 7;
  const int blink = cell.blink ? 1 : 0;
  if (foreground == foreground_ && background == background_ && blink == blink_) return;
  out += "\x1b[";
  bool first = true;
  auto add = [&](int code) {
    if (!first) out += ';';
    first = false;
    AppendNumber(code, out);
  };
  if (foreground != foreground_) add(foreground < 8 ? 30 + kAnsiColour[foreground] : 90 + kAnsiColour[foreground - 8]);
  if (background != background_) add(40 + kAnsiColour[background]);
  if (blink != blink_) add(blink ? 5 : 25);
  out += 'm';
  foreground_ = foreground;
  background_ = background;
  blink_ = blink;
}

void TerminalScreen::SetCursorShown(bool shown, std::string& out) {
  if (cursorShown_ == (shown ? 1 : 0)) return;
  out += shown ? "\x1b[?25h" : "\x1b[?25l";
  cursorShown_ = shown ? 1 : 0;
}

std::string TerminalHandBack(int column, int row) {
  std::string out = "\x1b[0m\x1b[?7h\x1b[?25h";
  AppendCursorPosition(column, row, out);
  return out;
}
