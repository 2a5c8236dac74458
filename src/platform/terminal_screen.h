// What the terminal shows of the 80x25 screen, and the bytes that bring it to
// the next frame: only changed cells are sent, the DOS colours as ANSI colours,
// CP437 as UTF-8 (or as ASCII look-alikes where the locale has no UTF-8).
// Every byte of a cell is a glyph; none reaches the terminal as a control.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_buffer.h"

class TerminalScreen {
 public:
  explicit TerminalScreen(bool utf8) : utf8_(utf8) {}

  // Appends to out what turns the shown screen into screen; nothing when the
  // two are the same. The first frame, and the first after Invalidate, clears
  // the terminal and paints every cell.
  void Render(const ScreenBuffer& screen, std::string& out);
  // The terminal's content is no longer known (resized, continued after a
  // stop, something else was written on it).
  void Invalidate() { valid_ = false; }
  // Appends a clear terminal holding only the request to enlarge it, cut to
  // the given width; the screen is painted afresh once it is large enough.
  void RenderSizeRequest(int columns, std::string& out);
  // Appends the glyph shown for a CP437 byte.
  void AppendGlyph(std::uint8_t ch, std::string& out) const;

 private:
  void MoveTo(int column, int row, std::string& out);
  void SetColours(const Cell& cell, std::string& out);
  void SetCursorShown(bool shown, std::string& out);

  bool utf8_;
  bool valid_ = false;
  ScreenBuffer shown_{};
  // The terminal's own state as the bytes sent so far leave it; -1 is unknown.
  int column_ = -1, row_ = -1;
  int foreground_ = -1, background_ = -1, blink_ = -1, cursorShown_ = -1;
};

// What hands the terminal back to the shell: plain colours, line wrap and the
// cursor on, the cursor at (column, row).
std::string TerminalHandBack(int column, int row);
