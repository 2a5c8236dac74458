// What the terminal shows of the 80x25 screen, and the bytes that bring it to
// the next frame: only changed cells are sent, the DOS colours as ANSI colours,
// CP437 in the terminal's codeset: as UTF-8, or one byte of the codeset where
// it has the character and an ASCII look-alike where it has not, so that every
// cell stays one column wide. Every byte of a cell is a glyph; none reaches
// the terminal as a control.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_buffer.h"

class TerminalScreen {
 public:
  // codeset as the C library names it ("UTF-8", "ISO-8859-15", ...).
  explicit TerminalScreen(std::string_view codeset);

  // Appends to out what turns the shown screen into screen, its rows 1..rows
  // (24 or 25: what the terminal has of it); nothing when the two are the
  // same. The first frame, the first after Invalidate and the first with
  // another number of rows clear the terminal and paint every cell.
  void Render(const ScreenBuffer& screen, int rows, std::string& out);
  // The terminal's content is no longer known (resized, continued after a
  // stop, something else was written on it).
  void Invalidate() { valid_ = false; }
  // Appends a clear terminal holding only the request to enlarge it to 80
  // columns and the given rows, cut to the terminal's width; the screen is
  // painted afresh once it is large enough.
  void RenderSizeRequest(int columns, int rows, std::string& out);
  // Appends the glyph shown for a CP437 byte.
  void AppendGlyph(std::uint8_t ch, std::string& out) const;
  // A UTF-8 text for the terminal outside the screen (standard output and
  // error) in its codeset: as it is in UTF-8, else each character as the
  // screen shows it, '?' for one the screen has no glyph of.
  std::string Line(std::string_view utf8) const;

 private:
  void MoveTo(int column, int row, std::string& out);
  void SetColours(const Cell& cell, std::string& out);
  void SetCursorShown(bool shown, std::string& out);

  std::array<std::string, 256> glyphs_;  // the bytes sent for each CP437 byte
  bool umlauts_ = false;                 // whether the codeset has ä ö ü Ä Ö Ü ß
  bool utf8_ = false;
  bool valid_ = false;
  int rows_ = 0;
  ScreenBuffer shown_{};
  // The terminal's own state as the bytes sent so far leave it; -1 is unknown.
  int column_ = -1, row_ = -1;
  int foreground_ = -1, background_ = -1, blink_ = -1, cursorShown_ = -1;
};

// What hands the terminal back to the shell: plain colours, line wrap and the
// cursor on, the cursor at (column, row). Row 25 is the line under row 24, a
// fresh one scrolled in where the terminal has only 24 rows.
std::string TerminalHandBack(int column, int row);
